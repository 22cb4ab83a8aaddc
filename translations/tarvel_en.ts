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
        <source>A ratings file (.tarvel) to open or, when it holds &apos;|&apos;, a rating text such as 3|2|1|0|0|0|0|0|0|0|0|0|0|0|0.</source>
        <translation>A ratings file (.tarvel) to open or, when it holds &apos;|&apos;, a rating text such as 3|2|1|0|0|0|0|0|0|0|0|0|0|0|0.</translation>
    </message>
    <message>
        <source>unknown language &apos;%1&apos;: use ru or en</source>
        <translation>unknown language &apos;%1&apos;: use ru or en</translation>
    </message>
    <message>
        <source>argument %1</source>
        <translation>argument %1</translation>
    </message>
    <message>
        <source>one ratings file or rating text is taken, not more</source>
        <translation>one ratings file or rating text is taken, not more</translation>
    </message>
    <message>
        <source>Show the ratings FILEs and tables of raters given as the arguments side by side, in a window beside the main window.</source>
        <translation>Show the ratings FILEs and tables of raters given as the arguments side by side, in a window beside the main window.</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>нет оценок</source>
        <translation>not rated</translation>
    </message>
    <message>
        <source>все за %1</source>
        <translation>all lean to %1</translation>
    </message>
    <message>
        <source>%1 из %2 за %3, другие без оценки</source>
        <translation>%1 of %2 for %3, the others not rated</translation>
    </message>
    <message>
        <source>большинство: %1 из %2 за %3</source>
        <translation>majority: %1 of %2 lean to %3</translation>
    </message>
    <message>
        <source>расходятся: %1 против %2</source>
        <translation>split: %1 against %2</translation>
    </message>
    <message>
        <source>чаще всего: %1 — %2 из %3</source>
        <translation>most often: %1 — %2 of %3</translation>
    </message>
    <message>
        <source>чаще всего: %1 — по %2 из %3</source>
        <translation>most often: %1 — %2 of %3 each</translation>
    </message>
    <message>
        <source>альфа Криппендорфа: %1 (оценщиков: %2, оценок: %3)</source>
        <translation>Krippendorff’s alpha: %1 (%2 raters, %3 ratings)</translation>
    </message>
    <message>
        <source>альфа Криппендорфа не определена: ни один признак не оценен дважды по-разному</source>
        <translation>Krippendorff’s alpha is undefined: no trait is rated twice with different ratings</translation>
    </message>
    <message>
        <source>Спорный признак: оценки склоняются к разным полюсам</source>
        <translation>Disputed trait: the ratings lean to opposite poles</translation>
    </message>
    <message>
        <source>%1: %2%</source>
        <translation>%1: %2%</translation>
    </message>
    <message>
        <source>Нет оценок для сравнения</source>
        <translation>No ratings to compare</translation>
    </message>
    <message>
        <source>Общего ответа нет: ни один тип не входит в три самых вероятных у всех</source>
        <translation>No common answer: no type is among the three most probable of every rating</translation>
    </message>
    <message>
        <source>Общий ответ: %1</source>
        <translation>Common answer: %1</translation>
    </message>
    <message>
        <source>%1 типов по %2%</source>
        <translation>%1 types at %2%</translation>
    </message>
    <message>
        <source>Признак</source>
        <translation>Trait</translation>
    </message>
    <message>
        <source>Согласие</source>
        <translation>Agreement</translation>
    </message>
    <message>
        <source>Ведущий тип</source>
        <translation>Leading type</translation>
    </message>
    <message>
        <source>Три самых вероятных</source>
        <translation>Three most probable</translation>
    </message>
    <message>
        <source>Общий ответ</source>
        <translation>Common answer</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source>слева %1, справа %2, без оценки %3; у ведущего полюса %4%</source>
        <translation>left %1, right %2, unrated %3; the leading pole has %4%</translation>
    </message>
    <message>
        <source>%1 ведет у %2</source>
        <translation>%1 leads for %2</translation>
    </message>
</context>
<context>
    <name>ComparisonSummary</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: нет оцененных признаков</source>
        <translation>%1: no traits rated</translation>
    </message>
    <message>
        <source>%1: совпадает %2 из %3 оцененного признака</source>
        <translation>%1: %2 of %3 rated trait agrees</translation>
    </message>
    <message>
        <source>%1: совпадает %2 из %3 оцененных признаков</source>
        <translation>%1: %2 of %3 rated traits agree</translation>
    </message>
    <message>
        <source>%1; расходится: %2</source>
        <translation>%1; disagreeing: %2</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>ru</source>
        <extracomment>The code of the language of this translation, as --language takes it.</extracomment>
        <translation>en</translation>
    </message>
</context>
<context>
    <name>PoleDescriptions</name>
    <message>
        <source>Направлен вовне: к людям, делам и событиям. Охотно вступает в общение и действие, оживает среди людей.</source>
        <translation>Turned outwards, to people, things and events. Readily joins in talk and action and comes alive among others.</translation>
    </message>
    <message>
        <source>Направлен внутрь: к своим мыслям, оценкам и отношениям между вещами. Держит дистанцию и набирается сил наедине с собой.</source>
        <translation>Turned inwards, to one&apos;s own thoughts, judgements and the relations between things. Keeps some distance and recharges alone.</translation>
    </message>
    <message>
        <source>Замечает возможности, смыслы и скрытые связи, живет предчувствием будущего. Меньше внимания уделяет ощущениям и быту.</source>
        <translation>Notices possibilities, meanings and hidden links, and lives ahead in the future. Pays less attention to sensations and everyday life.</translation>
    </message>
    <message>
        <source>Опирается на то, что видно, слышно и ощутимо здесь и сейчас. Практичен, внимателен к удобству, здоровью и обстановке.</source>
        <translation>Relies on what can be seen, heard and felt here and now. Practical, mindful of comfort, health and surroundings.</translation>
    </message>
    <message>
        <source>Решает по объективным основаниям: фактам, причинам, правилам, пользе. Доводы ставит выше переживаний.</source>
        <translation>Decides on objective grounds: facts, causes, rules and usefulness. Puts arguments above feelings.</translation>
    </message>
    <message>
        <source>Решает по чувствам и отношениям, тонко замечает настроения и симпатии людей. Ценит согласие и нравственную сторону дела.</source>
        <translation>Decides by feelings and relationships, keenly sensing people&apos;s moods and sympathies. Values harmony and the moral side of things.</translation>
    </message>
    <message>
        <source>Живет по обстоятельствам и гибко подстраивается под ход событий. Не любит жестких планов и легко меняет решения.</source>
        <translation>Goes with circumstances and adapts flexibly as events unfold. Dislikes rigid plans and changes decisions easily.</translation>
    </message>
    <message>
        <source>Живет по плану и принятым решениям, доводит начатое до конца. Любит порядок, ясность и предсказуемость.</source>
        <translation>Lives by plans and decisions once made, and finishes what is started. Likes order, clarity and predictability.</translation>
    </message>
    <message>
        <source>Не запасается впрок и не страхуется заранее, полагаясь на то, что справится по ходу дела. Легко тратит силы и средства.</source>
        <translation>Does not stock up or insure in advance, trusting to cope as things come. Spends effort and means freely.</translation>
    </message>
    <message>
        <source>Бережет силы и средства и заранее готовится к трудностям. Прежде чем действовать, взвешивает последствия и риски.</source>
        <translation>Conserves energy and resources and prepares for difficulties in advance. Weighs consequences and risks before acting.</translation>
    </message>
    <message>
        <source>Легко поступается своим ради общего дела или отношений. Гибко меняет позицию и охотно вникает в чужие интересы.</source>
        <translation>Readily puts their own interests aside for a common cause or a relationship. Shifts position easily and takes up others&apos; concerns.</translation>
    </message>
    <message>
        <source>Твердо отстаивает свои интересы, взгляды и то, что считает своим. Уважает чужие границы и ждет того же от других.</source>
        <translation>Firmly stands up for their own interests, views and what they see as theirs. Respects others&apos; boundaries and expects the same.</translation>
    </message>
    <message>
        <source>Видит мир как ряд устойчивых состояний и картин. Говорит и действует размеренно, отдельными законченными шагами.</source>
        <translation>Sees the world as a series of stable states and pictures. Speaks and acts at an even pace, in distinct, finished steps.</translation>
    </message>
    <message>
        <source>Видит мир как поток изменений и процессов. Речь и движения плавные, одно переходит в другое.</source>
        <translation>Sees the world as a flow of changes and processes. Speech and movement are smooth, one running into the next.</translation>
    </message>
    <message>
        <source>Видит в каждом прежде всего отдельную личность, а не представителя группы. Общается со всеми на равных.</source>
        <translation>Sees each person first as an individual, not as a member of a group. Treats everyone as an equal.</translation>
    </message>
    <message>
        <source>Воспринимает людей через группы: свои и чужие, круг, положение. Ценит иерархию и близость «своих».</source>
        <translation>Sees people through groups: insiders and outsiders, circle, standing. Values hierarchy and the closeness of one&apos;s own people.</translation>
    </message>
    <message>
        <source>Сосредоточен на пути и средствах: что делать сейчас и следующим шагом. Цель может менять по ходу.</source>
        <translation>Focuses on the way and the means: what to do now and next. May change the goal along the way.</translation>
    </message>
    <message>
        <source>Сосредоточен на цели и не упускает ее из виду. Пути к ней меняет, если они не ведут к результату.</source>
        <translation>Focuses on the goal and never loses sight of it. Changes the way there when it does not lead to the result.</translation>
    </message>
    <message>
        <source>В общении держится сути дела, эмоции переживает ровно и недолго. Волнение стремится разрешить делом.</source>
        <translation>Keeps conversation to the heart of the matter, and feels emotions evenly and briefly. Meets agitation by doing something about it.</translation>
    </message>
    <message>
        <source>Живет эмоциональным климатом общения, охотно делится чувствами и заражается чужими. Ценит сам обмен переживаниями.</source>
        <translation>Lives by the emotional climate of a conversation, readily shares feelings and picks up those of others. Values the exchange of feelings itself.</translation>
    </message>
    <message>
        <source>Замечает прежде всего то, что есть и что получается. Говорит о том, что делать, а не о том, чего избегать.</source>
        <translation>Notices first what is there and what works. Speaks of what to do rather than what to avoid.</translation>
    </message>
    <message>
        <source>Замечает прежде всего недостатки, противоречия и то, чего не хватает. Охотно уточняет и спорит, чтобы найти ошибку.</source>
        <translation>Notices first the flaws, contradictions and what is missing. Readily questions and argues to find the mistake.</translation>
    </message>
    <message>
        <source>Прежде чем действовать, взвешивает варианты и ищет наименее затратный путь. Предпочитает договориться, а не давить.</source>
        <translation>Weighs the options before acting and looks for the least costly way. Prefers to come to terms rather than to press.</translation>
    </message>
    <message>
        <source>Действует сразу и напористо, готов идти наперекор сопротивлению. Ценит волю и прямоту.</source>
        <translation>Acts at once and forcefully, ready to push through resistance. Values willpower and directness.</translation>
    </message>
    <message>
        <source>Легко шутит, открыто показывает радость и недовольство. Любит оживленную, непринужденную обстановку.</source>
        <translation>Jokes easily and shows joy and displeasure openly. Likes a lively, relaxed atmosphere.</translation>
    </message>
    <message>
        <source>Держится сдержанно и ценит глубину и надежность отношений. Не любит легковесности там, где речь о важном.</source>
        <translation>Reserved, and values depth and reliability in relationships. Dislikes levity where something important is at stake.</translation>
    </message>
    <message>
        <source>Втягивается в дело постепенно и живет самим ходом работы, не спеша к концу. Может отвлечься и вернуться к делу позже.</source>
        <translation>Warms to a task gradually and lives in the work itself, in no hurry to finish. May drift off and come back to it later.</translation>
    </message>
    <message>
        <source>Видит у дела начало и конец и стремится довести его до результата. Каждый шаг воспринимает как законченный.</source>
        <translation>Sees a task with a beginning and an end and drives it to the result. Takes each step as complete in itself.</translation>
    </message>
    <message>
        <source>В разговоре часто задает вопросы и ведет его как диалог. Объясняет, отталкиваясь от того, что хочет узнать собеседник.</source>
        <translation>Asks many questions and holds a conversation as a dialogue. Explains by starting from what the listener wants to know.</translation>
    </message>
    <message>
        <source>Говорит законченными утверждениями, похожими на небольшие доклады. Вопросы задает редко и дает собеседнику договорить.</source>
        <translation>Speaks in complete statements, like short talks. Seldom asks questions and lets the other finish.</translation>
    </message>
</context>
<context>
    <name>RaterFiles</name>
    <message>
        <source>«%1»: %2</source>
        <translation>“%1”: %2</translation>
    </message>
    <message>
        <source>строка %1</source>
        <translation>row %1</translation>
    </message>
    <message>
        <source>строка %1 (%2)</source>
        <translation>row %1 (%2)</translation>
    </message>
    <message>
        <source>%1: столбец %2 «%3» — не оценка от −4 до 4</source>
        <translation>%1: column %2 “%3” is not a rating from −4 to 4</translation>
    </message>
    <message>
        <source>%1: ячеек %2, а в заголовке %3</source>
        <translation>%1: %2 cells, where the header has %3</translation>
    </message>
    <message>
        <source>%1: нет имени</source>
        <translation>%1: no name</translation>
    </message>
    <message>
        <source>%1: кавычка не закрыта</source>
        <translation>%1: a quote that is never closed</translation>
    </message>
    <message>
        <source>нет строки заголовка</source>
        <translation>no header row</translation>
    </message>
    <message>
        <source>нет столбца с именами</source>
        <translation>no name column</translation>
    </message>
    <message>
        <source>столбцов %1, а не имя и 15 оценок, и ни один не назван по признаку</source>
        <translation>%1 columns, not a name and 15 ratings, and none named after a trait</translation>
    </message>
    <message>
        <source>нет столбца признака %1</source>
        <translation>no column for the trait %1</translation>
    </message>
    <message>
        <source>два столбца признака %1</source>
        <translation>two columns for the trait %1</translation>
    </message>
</context>
<context>
    <name>RatingErrorText</name>
    <message>
        <source>поле %1 «%2» — не целое число</source>
        <translation>field %1 “%2” is not a whole number</translation>
    </message>
    <message>
        <source>поле %1 «%2» — не оценка от −4 до 4</source>
        <translation>field %1 “%2” is not a rating from −4 to 4</translation>
    </message>
    <message>
        <source>поле %1 пустое</source>
        <translation>field %1 is empty</translation>
    </message>
    <message>
        <source>полей: %1, а нужно 15</source>
        <translation>the number of fields is %1, not 15</translation>
    </message>
    <message>
        <source>строка длиннее %1 байт</source>
        <translation>longer than %1 bytes</translation>
    </message>
    <message>
        <source>второй текст оценок, а в файле он должен быть один</source>
        <translation>a second rating text, but a file holds only one</translation>
    </message>
    <message>
        <source>текста оценок нет</source>
        <translation>no rating text</translation>
    </message>
    <message>
        <source>это не текстовый файл</source>
        <translation>not a text file</translation>
    </message>
    <message>
        <source>строка %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>поле %1 «%2» содержит метку порядка байтов, а она бывает только в начале текста</source>
        <translation>field %1 “%2” holds a byte-order mark, which only the start of a text may hold</translation>
    </message>
    <message>
        <source>аргумент %1: %2</source>
        <translation>argument %1: %2</translation>
    </message>
    <message>
        <source>%1.
Текст оценок — пятнадцать целых чисел от −4 до 4 через «|», например 3|2|1|0|0|0|0|0|0|0|0|0|0|0|0.</source>
        <translation>%1.
A rating text is fifteen whole numbers from −4 to 4 separated by “|”, such as 3|2|1|0|0|0|0|0|0|0|0|0|0|0|0.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>О программе</source>
        <translation>About Tarvel</translation>
    </message>
    <message>
        <source>Версия %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Лицензия MIT</source>
        <translation>MIT License</translation>
    </message>
    <message>
        <source>Qt %1</source>
        <translation>Qt %1</translation>
    </message>
</context>
<context>
    <name>TCombForm</name>
    <message>
        <source>Комбинации типов</source>
        <translation>Type Combinations</translation>
    </message>
    <message>
        <source>Выберите комбинацию типов для показа общих и различающихся признаков</source>
        <translation>Tick types to see the traits they share and those they differ in</translation>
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
    <message>
        <source>Типы</source>
        <translation>Types</translation>
    </message>
</context>
<context>
    <name>TCompareForm</name>
    <message>
        <source>Сравнение оценок — Тарвель</source>
        <translation>Compare Ratings — Tarvel</translation>
    </message>
    <message>
        <source>&amp;Добавить файлы…</source>
        <translation>&amp;Add Files…</translation>
    </message>
    <message>
        <source>Добавить оценки &amp;главного окна</source>
        <translation>Add the &amp;Main Window’s Ratings</translation>
    </message>
    <message>
        <source>&amp;Открыть в главном окне</source>
        <translation>&amp;Open in the Main Window</translation>
    </message>
    <message>
        <source>&amp;Убрать столбец</source>
        <translation>&amp;Remove Column</translation>
    </message>
    <message>
        <source>&amp;Копировать</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Закрыть</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Оценки признаков</source>
        <translation>Trait ratings</translation>
    </message>
    <message>
        <source>Вероятные типы</source>
        <translation>Probable types</translation>
    </message>
    <message>
        <source>&amp;Признаки:</source>
        <translation>&amp;Traits:</translation>
    </message>
    <message>
        <source>&amp;Типы:</source>
        <translation>T&amp;ypes:</translation>
    </message>
    <message>
        <source>Не удалось добавить в сравнение:
%1</source>
        <translation>Could not add to the comparison:
%1</translation>
    </message>
    <message>
        <source>Главное окно</source>
        <translation>Main window</translation>
    </message>
    <message>
        <source>Убрать &amp;все</source>
        <translation>R&amp;emove All</translation>
    </message>
    <message>
        <source>Со&amp;хранить диаграмму…</source>
        <translation>Save C&amp;hart…</translation>
    </message>
    <message>
        <source>Оценки всех признаков одной картинкой PNG</source>
        <translation>The ratings of every trait in one PNG picture</translation>
    </message>
    <message>
        <source>Общий ответ</source>
        <translation>Common answer</translation>
    </message>
    <message>
        <source>Согласие оценщиков</source>
        <translation>Raters’ agreement</translation>
    </message>
    <message>
        <source>Альфа Криппендорфа по пятнадцати признакам, порядковая: 1 — полное согласие, 0 — не больше случайного; оценка 0 не считается</source>
        <translation>Krippendorff’s ordinal alpha over the fifteen traits: 1 is full agreement, 0 no more than chance; a rating of 0 does not count</translation>
    </message>
    <message>
        <source>Сохранить диаграмму</source>
        <translation>Save chart</translation>
    </message>
    <message>
        <source>Не удалось сохранить «%1»: %2</source>
        <translation>Could not save “%1”: %2</translation>
    </message>
    <message>
        <source>строка %1</source>
        <translation>row %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>TDocumentCommands</name>
    <message>
        <source>Команды</source>
        <translation>Commands</translation>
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
        <translation>Could not read ratings from the text:
%1</translation>
    </message>
    <message>
        <source>&amp;Открыть…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>Открыть &amp;недавний</source>
        <translation>Open &amp;Recent</translation>
    </message>
    <message>
        <source>&amp;Сохранить</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Сохранить &amp;как…</source>
        <translation>Save &amp;As…</translation>
    </message>
    <message>
        <source>&amp;Копировать</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Вставить</source>
        <translation>&amp;Paste</translation>
    </message>
</context>
<context>
    <name>THelpMenu</name>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Как читать результат</source>
        <translation>&amp;How to Read the Result</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>&amp;About Tarvel</translation>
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
        <translation>Type estimation from Reinin dichotomies
© The Tarvel developers</translation>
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
        <translation>Quit</translation>
    </message>
    <message>
        <source>Выбор</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Автоматический расчет</source>
        <translation>Calculate automatically</translation>
    </message>
    <message>
        <source>Подсвечивать степень уверенности </source>
        <translation>Highlight confidence</translation>
    </message>
    <message>
        <source>Комбинации ...</source>
        <translation>Combine Types…</translation>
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
        <translation>Bases used: %1 of 840</translation>
    </message>
    <message>
        <source>Рассчитать вероятности типов по ползункам; нужна, пока автоматический расчет выключен</source>
        <translation>Calculate the type probabilities from the sliders; needed while automatic calculation is off</translation>
    </message>
    <message>
        <source>Вернуть все ползунки к 0</source>
        <translation>Set every slider back to 0</translation>
    </message>
    <message>
        <source>Закрыть программу</source>
        <translation>Close the program</translation>
    </message>
    <message>
        <source>Поставить ползунки по одному типу или по общим признакам нескольких типов</source>
        <translation>Set the sliders from one type, or from what several types have in common</translation>
    </message>
    <message>
        <source>Сколько базисов (четверок признаков, задающих тип) участвует в расчете: только те, в которых оценено больше всего признаков. Подробнее — «Как читать результат» (F1)</source>
        <translation>How many bases (sets of four traits that determine a type) the estimate uses: only those with the most rated traits. More under “How to Read the Result” (F1)</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Правка</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Отменить</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Повторить</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Сброс</source>
        <translation>Re&amp;set</translation>
    </message>
    <message>
        <source>С&amp;равнить оценки…</source>
        <translation>Co&amp;mpare Ratings…</translation>
    </message>
    <message>
        <source>Пересчитывать вероятности типов при каждом движении ползунка. Без отметки результат обновляется только кнопкой «Расчет»</source>
        <translation>Recalculate the type probabilities whenever a slider moves. Unticked, the result changes only on “Calculate”</translation>
    </message>
    <message>
        <source>Закрашивать полосу каждого ползунка от 0 до его положения: чем длиннее полоса, тем увереннее оценка</source>
        <translation>Colour each slider’s track from 0 to its position: the longer the stripe, the surer the rating</translation>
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
    <name>TResultHelp</name>
    <message>
        <source>Как читать результат</source>
        <translation>How to Read the Result</translation>
    </message>
    <message>
        <source>Проценты</source>
        <translation>Percentages</translation>
    </message>
    <message>
        <source>Процент против типа — вероятность того, что это ваш тип, при ваших оценках: доля, которую тип набирает в сумме всех шестнадцати. Пока ничего не оценено, типы равны и у каждого 6% (6,25, округленные). Проценты округляются по отдельности, поэтому их сумма может немного отличаться от 100. Тип, который оценки исключают совсем, в списке не показан.</source>
        <translation>The percentage beside a type is the probability, given your ratings, that it is your type: its share of the combined score of all sixteen types. While nothing is rated, the types are equal, at 6% each (6.25, rounded). Each percentage is rounded on its own, so together they may not make exactly 100. A type that your ratings rule out entirely is not listed.</translation>
    </message>
    <message>
        <source>Почему после оценки ±4 типы уходят из списка</source>
        <translation>Why a rating of ±4 removes types from the list</translation>
    </message>
    <message>
        <source>Почему число влияющих базисов падает</source>
        <translation>Why the number of bases used falls</translation>
    </message>
    <message>
        <source>Базис — четыре признака, которые вместе задают тип: на них у каждого из шестнадцати типов свое сочетание полюсов. Из пятнадцати признаков таких наборов 840. В расчете участвуют только базисы, в которых оценено больше всего признаков: пока ничего не оценено, все 840, после одной оценки — 224 базиса с этим признаком. Как только в каком-то базисе оценены все четыре признака, считаются только полностью оцененные базисы, и каждый из них указывает на один тип — тот, что совпадает со всеми четырьмя оценками. Если оценены только четыре первых признака, такой базис один, и в списке остается один тип. Счетчик падает не оттого, что сведений стало меньше, а оттого, что расчет опирается на самые полно оцененные базисы; когда оценены все пятнадцать признаков, их снова 840.</source>
        <translation>A basis is four traits that together determine a type: on them, each of the sixteen types has a combination of poles of its own. The fifteen traits make 840 such sets. Only the bases with the most rated traits take part in the estimate: all 840 while nothing is rated, and after one rating the 224 bases that include the rated trait. As soon as some basis has all four of its traits rated, only fully rated bases count, and each of them singles out one type: the one that agrees with all four ratings. With only the first four traits rated there is one such basis, and one type is left in the list. So the counter falls not because there is less evidence, but because the estimate rests on the most fully rated bases; with all fifteen traits rated there are 840 of them again.</translation>
    </message>
    <message>
        <source>Подсветка уверенности</source>
        <translation>Confidence highlighting</translation>
    </message>
    <message>
        <source>Полюс, к которому склоняется ползунок, выделен жирным. Пока отмечено «%1», полоса ползунка закрашена от 0 до его положения: чем длиннее полоса, тем увереннее оценка. Подсказка над ползунком называет его значение словами.</source>
        <translation>The pole a slider leans towards is shown in bold. While “%1” is ticked, the slider’s track is coloured from 0 to its position: the longer the stripe, the surer the rating. The tooltip over a slider gives its value in words.</translation>
    </message>
    <message>
        <source>Предустановки</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>«%1» открывает меню типов. Тип из меню ставит каждый ползунок к своему полюсу на 4: так выглядят оценки, во всем согласные с этим типом. В «%2» можно отметить несколько типов: признаки, общие для всех отмеченных, встают к общему полюсу на 4, а признаки, в которых они расходятся, — на 0. Так видно, что у типов общего и чем они различаются.</source>
        <translation>“%1” opens a menu of types. A type from the menu sets every slider to that type’s pole at 4: the ratings of someone who fits the type in every trait. In “%2” you can tick several types: the traits that all the ticked types share go to their common pole at 4, and the traits they differ in go to 0. This shows what the types have in common and where they differ.</translation>
    </message>
    <message>
        <source>Отметки выбранного типа</source>
        <translation>The marks of a chosen type</translation>
    </message>
    <message>
        <source>Щелкните тип в списке или перейдите к нему стрелками, чтобы увидеть, почему он стоит на своем месте. Полюс этого типа в каждом признаке подчеркнут, а слева от строки стоит отметка: ✓ — ваша оценка совпадает с типом, ✗ — противоречит ему, точка — признак еще не оценен. Крестики и точки — те оценки, которые решат вопрос. Esc или щелчок под строками списка снимает выбор.</source>
        <translation>Click a type in the list, or move to it with the arrow keys, to see why it stands where it does. The type’s pole of every trait is underlined, and a mark to the left of each row shows how your rating compares: ✓ it agrees with the type, ✗ it contradicts it, a dot means the trait is not rated yet. The crosses and dots are the ratings that would settle the question. Esc, or a click below the rows of the list, ends the choice.</translation>
    </message>
    <message>
        <source>Как оценивать</source>
        <translation>How to rate</translation>
    </message>
    <message>
        <source>Для каждого из пятнадцати признаков передвиньте ползунок к полюсу, который подходит человеку. Чем дальше ползунок от 0, тем увереннее оценка: 1 — легкое предпочтение, 4 — полная уверенность. На 0 признак остается открытым, без оценки. Подсказка над названием полюса говорит, как он проявляется в человеке.</source>
        <translation>For each of the fifteen traits, move the slider towards the pole that fits the person. The farther the slider is from 0, the surer the rating: 1 is a slight leaning, 4 full certainty. At 0 a trait stays open, not rated. The tooltip over a pole’s name tells how that pole shows in a person.</translation>
    </message>
    <message>
        <source>Оценка прибавляет вес типам с выбранным полюсом и отнимает у типов с другим полюсом, тем больше, чем дальше ползунок от 0. При ±4 у типов с другим полюсом не остается ничего: вы уверены, что этот полюс не ваш, и они уходят из списка. Одна оценка −4 оставляет восемь типов из шестнадцати, по 12% у каждого.</source>
        <translation>A rating adds weight to the types with the chosen pole and takes it from the types with the other pole, the more the farther the slider is from 0. At ±4 nothing is left for the types with the other pole: you are sure that pole is not yours, so they leave the list. One rating of −4 leaves eight of the sixteen types, at 12% each.</translation>
    </message>
    <message>
        <source>Согласие оценщиков при сравнении</source>
        <translation>Raters’ agreement in the comparison</translation>
    </message>
    <message>
        <source>В окне сравнения признак, в котором не меньше трех из каждых четырех склонившихся оценок стоят за один полюс, — «большинство», иначе оценки «расходятся», и такой признак выделен жирным. Альфа Криппендорфа под таблицами говорит, насколько оценщики согласны сверх случайного, по всем пятнадцати признакам сразу и с учетом порядка оценок от −4 до +4: 1 — полное согласие, 0 — не больше, чем при случайных оценках, ниже 0 — оценщики расходятся чаще случайного. Оценка 0 не считается, а признак, который оценил только один, ничего не добавляет; рядом сказано, на скольких оценщиках и оценках держится число. Обычно согласию доверяют от 0,8, с оговорками — от 0,667.</source>
        <translation>In the comparison window a trait on which at least three of every four leaning ratings take one pole has a “majority”; otherwise the ratings are “split”, and the trait is shown in bold. Krippendorff’s alpha under the tables tells how far the raters agree beyond chance, over all fifteen traits at once and with the order of the ratings from −4 to +4 taken into account: 1 is full agreement, 0 no more than random ratings would give, below 0 the raters disagree more often than chance. A rating of 0 does not count, and a trait only one rater rated adds nothing; beside the figure stands how many raters and ratings it rests on. Agreement is usually trusted from 0.8, with reservations from 0.667.</translation>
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
    <message>
        <source>Оценки не сохранены ни в одном файле. Сохранить их?</source>
        <translation>These ratings have not been saved to a file. Save them?</translation>
    </message>
    <message>
        <source>Сравнить оценки</source>
        <translation>Compare Ratings</translation>
    </message>
    <message>
        <source>Оценки и таблицы оценщиков (*.tarvel *.csv *.tsv *.txt);;Все файлы (*)</source>
        <translation>Ratings and tables of raters (*.tarvel *.csv *.tsv *.txt);;All files (*)</translation>
    </message>
</context>
<context>
    <name>TraitsChart</name>
    <message>
        <source>Изображение PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Оценки признаков: оценщиков %1, у 0 — без оценки</source>
        <translation>Trait ratings: %1 raters, unrated at 0</translation>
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
        <translation>Irrationality</translation>
    </message>
    <message>
        <source>Беспечность</source>
        <translation>Carefreeness</translation>
    </message>
    <message>
        <source>Уступчивость</source>
        <translation>Yielding</translation>
    </message>
    <message>
        <source>Статика</source>
        <translation>Statics</translation>
    </message>
    <message>
        <source>Демократизм</source>
        <translation>Democracy</translation>
    </message>
    <message>
        <source>Тактика</source>
        <translation>Tactics</translation>
    </message>
    <message>
        <source>Конструктивизм</source>
        <translation>Constructivism</translation>
    </message>
    <message>
        <source>Позитивизм</source>
        <translation>Positivism</translation>
    </message>
    <message>
        <source>Рассудительность</source>
        <translation>Judiciousness</translation>
    </message>
    <message>
        <source>Веселость</source>
        <translation>Merriment</translation>
    </message>
    <message>
        <source>Процесс (левый)</source>
        <translation>Process (“left”)</translation>
    </message>
    <message>
        <source>Квестим</source>
        <translation>Questim</translation>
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
        <translation>Rationality</translation>
    </message>
    <message>
        <source>Предусмотрительность</source>
        <translation>Farsightedness</translation>
    </message>
    <message>
        <source>Упрямство</source>
        <translation>Obstinacy</translation>
    </message>
    <message>
        <source>Динамика</source>
        <translation>Dynamics</translation>
    </message>
    <message>
        <source>Аристократизм</source>
        <translation>Aristocracy</translation>
    </message>
    <message>
        <source>Стратегия</source>
        <translation>Strategy</translation>
    </message>
    <message>
        <source>Эмотивность</source>
        <translation>Emotivism</translation>
    </message>
    <message>
        <source>Негативизм</source>
        <translation>Negativism</translation>
    </message>
    <message>
        <source>Решительность</source>
        <translation>Decisiveness</translation>
    </message>
    <message>
        <source>Серьезность</source>
        <translation>Seriousness</translation>
    </message>
    <message>
        <source>Результат (правый)</source>
        <translation>Result (“right”)</translation>
    </message>
    <message>
        <source>Деклатим</source>
        <translation>Declatim</translation>
    </message>
</context>
<context>
    <name>spoken</name>
    <message>
        <source>нет оценки</source>
        <translation>not rated</translation>
    </message>
    <message>
        <source>Вероятности типов</source>
        <translation>Type probabilities</translation>
    </message>
    <message>
        <source>Сдвинуто ползунков: %1</source>
        <translation>Sliders moved: %1</translation>
    </message>
    <message>
        <source>%1, уверенность %2 из %3</source>
        <translation>%1, confidence %2 of %3</translation>
    </message>
</context>
</TS>
