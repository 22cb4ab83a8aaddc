// SPDX-License-Identifier: MIT
#pragma once
// The tooltips of the main window's commands, check boxes and basis counter: what each does or
// shows, for the user who hovers before pressing. The sliders word their own value.

#include <QtGlobal>

namespace tips {

inline constexpr char BtnCalc[] = QT_TRANSLATE_NOOP(
    "TMainForm", "Рассчитать вероятности типов по ползункам; нужна, пока автоматический расчет "
                 "выключен");
inline constexpr char BtnReset[] = QT_TRANSLATE_NOOP("TMainForm", "Вернуть все ползунки к 0");
inline constexpr char BtnExit[] = QT_TRANSLATE_NOOP("TMainForm", "Закрыть программу");
inline constexpr char BtnSelect[] = QT_TRANSLATE_NOOP(
    "TMainForm", "Поставить ползунки по одному типу или по общим признакам нескольких типов");
inline constexpr char CBAuto[] = QT_TRANSLATE_NOOP(
    "TMainForm", "Пересчитывать вероятности типов при каждом движении ползунка. Без отметки "
                 "результат обновляется только кнопкой «Расчет»");
inline constexpr char CBLight[] = QT_TRANSLATE_NOOP(
    "TMainForm", "Закрашивать полосу каждого ползунка от 0 до его положения: чем длиннее полоса, "
                 "тем увереннее оценка");
inline constexpr char Counter[] = QT_TRANSLATE_NOOP(
    "TMainForm", "Сколько базисов (четверок признаков, задающих тип) участвует в расчете: только "
                 "те, в которых оценено больше всего признаков. Подробнее — «Как читать "
                 "результат» (F1)");

} // namespace tips
