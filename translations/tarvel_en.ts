<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: write error: %2
</source>
        <translation>%1: write error: %2
</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos;
</source>
        <translation>%1: %2
Try &apos;%1 --help&apos;
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Estimates a personality type from ratings of fifteen traits.
Qt&apos;s standard options, such as -platform, -style and -reverse, are accepted as well.</source>
        <translation>Estimates a personality type from ratings of fifteen traits.
Qt&apos;s standard options, such as -platform, -style and -reverse, are accepted as well.</translation>
    </message>
    <message>
        <source>Display this help and exit.</source>
        <translation>Display this help and exit.</translation>
    </message>
    <message>
        <source>Output version information and exit.</source>
        <translation>Output version information and exit.</translation>
    </message>
    <message>
        <source>Show the window in LANGUAGE: ru or en (default: the system&apos;s).</source>
        <translation>Show the window in LANGUAGE: ru or en (default: the system&apos;s).</translation>
    </message>
    <message>
        <source>unknown language &apos;%1&apos;: use ru or en</source>
        <translation>unknown language &apos;%1&apos;: use ru or en</translation>
    </message>
</context>
<context>
    <name>TCombForm</name>
    <message>
        <source>Комбинации типов</source>
        <translation>Type combinations</translation>
    </message>
    <message>
        <source>Выберите комбинацию типов для показа общих и различающихся признаков</source>
        <translation>Choose a combination of types to show the traits they share and those they differ in</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Сброс</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>TDocumentCommands</name>
    <message>
        <source>Команды</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>Открыть…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Сохранить как…</source>
        <translation>Save As…</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Вставить</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Не удалось открыть файл «%1»:
%2</source>
        <translation>Could not open the file “%1”:
%2</translation>
    </message>
    <message>
        <source>Не удалось сохранить файл «%1»:
%2</source>
        <translation>Could not save the file “%1”:
%2</translation>
    </message>
    <message>
        <source>Текст не содержит оценок:
%1</source>
        <translation>The text holds no ratings:
%1</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Тарвель</source>
        <translation>Tarvel</translation>
    </message>
    <message>
        <source>Оценка типа по признакам Рейнина
© Разработчики программы «Тарвель»</source>
        <translation>Type estimate from Reinin dichotomies
© The developers of “Tarvel”</translation>
    </message>
    <message>
        <source>https://ru.wikipedia.org/wiki/Соционика</source>
        <translation>https://en.wikipedia.org/wiki/Socionics</translation>
    </message>
    <message>
        <source>Расчет</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Сброс</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Выбор</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Автоматический расчет</source>
        <translation>Automatic calculation</translation>
    </message>
    <message>
        <source>Подсвечивать степень уверенности </source>
        <translation>Highlight the degree of confidence</translation>
    </message>
    <message>
        <source>Комбинации ...</source>
        <translation>Combinations ...</translation>
    </message>
    <message>
        <source>Тип</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Вероятность</source>
        <translation>Probability</translation>
    </message>
    <message>
        <source>Число влияющих базисов: %1 из 840</source>
        <translation>Influencing bases: %1 of 840</translation>
    </message>
</context>
<context>
    <name>TRatingsDocument</name>
    <message>
        <source>%1 — %2</source>
        <extracomment>The window title: the program, then the open file&apos;s name.</extracomment>
        <translation>%1 — %2</translation>
    </message>
</context>
<context>
    <name>TStandardDialogs</name>
    <message>
        <source>Оценки Тарвеля (*.tarvel)</source>
        <translation>Tarvel ratings (*.tarvel)</translation>
    </message>
    <message>
        <source>Открыть оценки</source>
        <translation>Open Ratings</translation>
    </message>
    <message>
        <source>Сохранить оценки</source>
        <translation>Save Ratings</translation>
    </message>
    <message>
        <source>Оценки изменились. Сохранить их в файл «%1»?</source>
        <translation>The ratings have changed. Save them to “%1”?</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Не сохранять</source>
        <translation>Don&apos;t Save</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TypologyTables</name>
    <message>
        <source>Дон Кихот, ENTP</source>
        <translation>Don Quixote, ENTP</translation>
    </message>
    <message>
        <source>Дюма, ISFP</source>
        <translation>Dumas, ISFP</translation>
    </message>
    <message>
        <source>Гюго, ESFJ</source>
        <translation>Hugo, ESFJ</translation>
    </message>
    <message>
        <source>Робеспьер, INTJ</source>
        <translation>Robespierre, INTJ</translation>
    </message>
    <message>
        <source>Гамлет, ENFJ</source>
        <translation>Hamlet, ENFJ</translation>
    </message>
    <message>
        <source>Максим Горький, ISTJ</source>
        <translation>Maxim Gorky, ISTJ</translation>
    </message>
    <message>
        <source>Жуков, ESTP</source>
        <translation>Zhukov, ESTP</translation>
    </message>
    <message>
        <source>Есенин, INFP</source>
        <translation>Yesenin, INFP</translation>
    </message>
    <message>
        <source>Джек Лондон, ENTJ</source>
        <translation>Jack London, ENTJ</translation>
    </message>
    <message>
        <source>Драйзер, ISFJ</source>
        <translation>Dreiser, ISFJ</translation>
    </message>
    <message>
        <source>Наполеон, ESFP</source>
        <translation>Napoleon, ESFP</translation>
    </message>
    <message>
        <source>Бальзак, INTP</source>
        <translation>Balzac, INTP</translation>
    </message>
    <message>
        <source>Штирлиц, ESTJ</source>
        <translation>Stierlitz, ESTJ</translation>
    </message>
    <message>
        <source>Достоевский, INFJ</source>
        <translation>Dostoevsky, INFJ</translation>
    </message>
    <message>
        <source>Гексли, ENFP</source>
        <translation>Huxley, ENFP</translation>
    </message>
    <message>
        <source>Габен, ISTP</source>
        <translation>Gabin, ISTP</translation>
    </message>
    <message>
        <source>Экстраверсия</source>
        <translation>Extraversion</translation>
    </message>
    <message>
        <source>Интуиция</source>
        <translation>Intuition</translation>
    </message>
    <message>
        <source>Мышление</source>
        <translation>Thinking</translation>
    </message>
    <message>
        <source>Иррациональность</source>
        <translation>Irrational</translation>
    </message>
    <message>
        <source>Беспечность</source>
        <translation>Carefree</translation>
    </message>
    <message>
        <source>Уступчивость</source>
        <translation>Yielding</translation>
    </message>
    <message>
        <source>Статика</source>
        <translation>Static</translation>
    </message>
    <message>
        <source>Демократизм</source>
        <translation>Democratic</translation>
    </message>
    <message>
        <source>Тактика</source>
        <translation>Tactical</translation>
    </message>
    <message>
        <source>Конструктивизм</source>
        <translation>Constructivist</translation>
    </message>
    <message>
        <source>Позитивизм</source>
        <translation>Positivist</translation>
    </message>
    <message>
        <source>Рассудительность</source>
        <translation>Judicious</translation>
    </message>
    <message>
        <source>Веселость</source>
        <translation>Merry</translation>
    </message>
    <message>
        <source>Процесс (левый)</source>
        <translation>Process (left)</translation>
    </message>
    <message>
        <source>Квестим</source>
        <translation>Asking</translation>
    </message>
    <message>
        <source>Интроверсия</source>
        <translation>Introversion</translation>
    </message>
    <message>
        <source>Сенсорика</source>
        <translation>Sensing</translation>
    </message>
    <message>
        <source>Эмоции</source>
        <translation>Feeling</translation>
    </message>
    <message>
        <source>Рациональность</source>
        <translation>Rational</translation>
    </message>
    <message>
        <source>Предусмотрительность</source>
        <translation>Farsighted</translation>
    </message>
    <message>
        <source>Упрямство</source>
        <translation>Obstinate</translation>
    </message>
    <message>
        <source>Динамика</source>
        <translation>Dynamic</translation>
    </message>
    <message>
        <source>Аристократизм</source>
        <translation>Aristocratic</translation>
    </message>
    <message>
        <source>Стратегия</source>
        <translation>Strategic</translation>
    </message>
    <message>
        <source>Эмотивность</source>
        <translation>Emotivist</translation>
    </message>
    <message>
        <source>Негативизм</source>
        <translation>Negativist</translation>
    </message>
    <message>
        <source>Решительность</source>
        <translation>Decisive</translation>
    </message>
    <message>
        <source>Серьезность</source>
        <translation>Serious</translation>
    </message>
    <message>
        <source>Результат (правый)</source>
        <translation>Result (right)</translation>
    </message>
    <message>
        <source>Деклатим</source>
        <translation>Declaring</translation>
    </message>
</context>
<context>
    <name>spoken</name>
    <message>
        <source>нет оценки</source>
        <translation>not rated</translation>
    </message>
    <message>
        <source>%1, %2 из %3</source>
        <translation>%1, %2 of %3</translation>
    </message>
    <message>
        <source>Вероятности типов</source>
        <translation>Type probabilities</translation>
    </message>
</context>
</TS>
