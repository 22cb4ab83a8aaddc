// SPDX-License-Identifier: MIT
#include "PoleDescriptions.h"

#include "WrappedToolTip.h"
#include "typology_tables.h"

#include <QCoreApplication>

#include <array>

namespace {

constexpr char Context[] = "PoleDescriptions";

struct PolePair {
    const char* Left;
    const char* Right;
};

// In trait order, as the rows show them.
constexpr std::array<PolePair, tarvel::TraitCount> Descriptions = {{
    {QT_TRANSLATE_NOOP("PoleDescriptions",
                       "Направлен вовне: к людям, делам и событиям. Охотно вступает в общение и "
                       "действие, оживает среди людей."),
     QT_TRANSLATE_NOOP("PoleDescriptions",
                       "Направлен внутрь: к своим мыслям, оценкам и отношениям между вещами. "
                       "Держит дистанцию и набирается сил наедине с собой.")},
    {QT_TRANSLATE_NOOP("PoleDescriptions",
                       "Замечает возможности, смыслы и скрытые связи, живет предчувствием "
                       "будущего. Меньше внимания уделяет ощущениям и быту."),
     QT_TRANSLATE_NOOP("PoleDescriptions",
                       "Опирается на то, что видно, слышно и ощутимо здесь и сейчас. Практичен, "
                       "внимателен к удобству, здоровью и обстановке.")},
    {QT_TRANSLATE_NOOP("PoleDescriptions",
                       "Решает по объективным основаниям: фактам, причинам, правилам, пользе. "
                       "Доводы ставит выше переживаний."),
     QT_TRANSLATE_NOOP("PoleDescriptions",
                       "Решает по чувствам и отношениям, тонко замечает настроения и симпатии "
                       "людей. Ценит согласие и нравственную сторону дела.")},
    {QT_TRANSLATE_NOOP("PoleDescriptions",
                       "Живет по обстоятельствам и гибко подстраивается под ход событий. Не любит "
                       "жестких планов и легко меняет решения."),
     QT_TRANSLATE_NOOP("PoleDescriptions",
                       "Живет по плану и принятым решениям, доводит начатое до конца. Любит "
                       "порядок, ясность и предсказуемость.")},
    {QT_TRANSLATE_NOOP("PoleDescriptions",
                       "Не запасается впрок и не страхуется заранее, полагаясь на то, что "
                       "справится по ходу дела. Легко тратит силы и средства."),
     QT_TRANSLATE_NOOP("PoleDescriptions",
                       "Бережет силы и средства и заранее готовится к трудностям. Прежде чем "
                       "действовать, взвешивает последствия и риски.")},
    {QT_TRANSLATE_NOOP("PoleDescriptions",
                       "Легко поступается своим ради общего дела или отношений. Гибко меняет "
                       "позицию и охотно вникает в чужие интересы."),
     QT_TRANSLATE_NOOP("PoleDescriptions",
                       "Твердо отстаивает свои интересы, взгляды и то, что считает своим. Уважает "
                       "чужие границы и ждет того же от других.")},
    {QT_TRANSLATE_NOOP("PoleDescriptions",
                       "Видит мир как ряд устойчивых состояний и картин. Говорит и действует "
                       "размеренно, отдельными законченными шагами."),
     QT_TRANSLATE_NOOP("PoleDescriptions",
                       "Видит мир как поток изменений и процессов. Речь и движения плавные, "
                       "одно переходит в другое.")},
    {QT_TRANSLATE_NOOP("PoleDescriptions",
                       "Видит в каждом прежде всего отдельную личность, а не представителя группы. "
                       "Общается со всеми на равных."),
     QT_TRANSLATE_NOOP("PoleDescriptions",
                       "Воспринимает людей через группы: свои и чужие, круг, положение. Ценит "
                       "иерархию и близость «своих».")},
    {QT_TRANSLATE_NOOP("PoleDescriptions",
                       "Сосредоточен на пути и средствах: что делать сейчас и следующим шагом. "
                       "Цель может менять по ходу."),
     QT_TRANSLATE_NOOP("PoleDescriptions",
                       "Сосредоточен на цели и не упускает ее из виду. Пути к ней меняет, если они "
                       "не ведут к результату.")},
    {QT_TRANSLATE_NOOP("PoleDescriptions",
                       "В общении держится сути дела, эмоции переживает ровно и недолго. Волнение "
                       "стремится разрешить делом."),
     QT_TRANSLATE_NOOP("PoleDescriptions",
                       "Живет эмоциональным климатом общения, охотно делится чувствами и "
                       "заражается чужими. Ценит сам обмен переживаниями.")},
    {QT_TRANSLATE_NOOP("PoleDescriptions",
                       "Замечает прежде всего то, что есть и что получается. Говорит о том, что "
                       "делать, а не о том, чего избегать."),
     QT_TRANSLATE_NOOP("PoleDescriptions",
                       "Замечает прежде всего недостатки, противоречия и то, чего не хватает. "
                       "Охотно уточняет и спорит, чтобы найти ошибку.")},
    {QT_TRANSLATE_NOOP(
         "PoleDescriptions",
         "Прежде чем действовать, взвешивает варианты и ищет наименее затратный путь. "
         "Предпочитает договориться, а не давить."),
     QT_TRANSLATE_NOOP("PoleDescriptions",
                       "Действует сразу и напористо, готов идти наперекор сопротивлению. Ценит "
                       "волю и прямоту.")},
    {QT_TRANSLATE_NOOP("PoleDescriptions",
                       "Легко шутит, открыто показывает радость и недовольство. Любит оживленную, "
                       "непринужденную обстановку."),
     QT_TRANSLATE_NOOP("PoleDescriptions",
                       "Держится сдержанно и ценит глубину и надежность отношений. Не любит "
                       "легковесности там, где речь о важном.")},
    {QT_TRANSLATE_NOOP("PoleDescriptions",
                       "Втягивается в дело постепенно и живет самим ходом работы, не спеша к "
                       "концу. Может отвлечься и вернуться к делу позже."),
     QT_TRANSLATE_NOOP("PoleDescriptions",
                       "Видит у дела начало и конец и стремится довести его до результата. Каждый "
                       "шаг воспринимает как законченный.")},
    {QT_TRANSLATE_NOOP("PoleDescriptions",
                       "В разговоре часто задает вопросы и ведет его как диалог. Объясняет, "
                       "отталкиваясь от того, что хочет узнать собеседник."),
     QT_TRANSLATE_NOOP("PoleDescriptions",
                       "Говорит законченными утверждениями, похожими на небольшие доклады. "
                       "Вопросы задает редко и дает собеседнику договорить.")},
}};

} // namespace

QString PoleDescription(int trait, int pole) {
    const PolePair& pair = Descriptions[trait];
    return QCoreApplication::translate(Context, pole == tarvel::LeftPole ? pair.Left : pair.Right);
}

void DescribePole(QWidget& label, int trait, int pole) {
    SetToolTip(label, PoleDescription(trait, pole));
}
