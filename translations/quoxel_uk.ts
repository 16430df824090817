<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>Actions</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Клавіатурні скорочення</translation>
    </message>
    <message>
        <source>About Quoxel</source>
        <translation>Про програму Quoxel</translation>
    </message>
    <message>
        <source>Noughts and crosses against a friend or the computer.</source>
        <translation>Хрестики-нулики з другом або з комп&apos;ютером.</translation>
    </message>
    <message>
        <source>MIT licence. Copyright (c) 2026 The Quoxel developers.</source>
        <translation>Ліцензія MIT. Copyright (c) 2026 розробники Quoxel.</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Нова гра</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>Пі&amp;дказка</translation>
    </message>
    <message>
        <source>Read the &amp;board</source>
        <translation>Прочи&amp;тати поле</translation>
    </message>
    <message>
        <source>Sa&amp;y that again</source>
        <translation>Сказати &amp;ще раз</translation>
    </message>
    <message>
        <source>&amp;Computer&apos;s reasoning</source>
        <translation>&amp;Міркування комп&apos;ютера</translation>
    </message>
    <message>
        <source>Show the computer&apos;s &amp;last move</source>
        <translation>Показувати останній &amp;хід комп&apos;ютера</translation>
    </message>
    <message>
        <source>&amp;Pause before the computer replies</source>
        <translation>Па&amp;уза перед відповіддю комп&apos;ютера</translation>
    </message>
    <message>
        <source>Ne&amp;ver lose</source>
        <translation>Н&amp;іколи не програвати</translation>
    </message>
    <message>
        <source>&amp;Score</source>
        <translation>&amp;Рахунок</translation>
    </message>
    <message>
        <source>Re&amp;member my settings</source>
        <translation>&amp;Запам&apos;ятовувати мої налаштування</translation>
    </message>
    <message>
        <source>Ho&amp;w to play</source>
        <translation>&amp;Як грати</translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation>&amp;Клавіатурні скорочення</translation>
    </message>
    <message>
        <source>&amp;About Quoxel</source>
        <translation>Про про&amp;граму Quoxel</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Вийти</translation>
    </message>
    <message>
        <source>Open this window&apos;s menu</source>
        <translation>Відкрити меню цього вікна</translation>
    </message>
    <message>
        <source>R&amp;edo</source>
        <translation>&amp;Повторити</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Widget style: Fusion, Windows, ...</source>
        <translation>Стиль елементів керування: Fusion, Windows, …</translation>
    </message>
    <message>
        <source>A Qt style sheet for the window.</source>
        <translation>Таблиця стилів Qt для вікна.</translation>
    </message>
    <message>
        <source>Print how many widgets were left at exit.</source>
        <translation>Вивести під час виходу, скільки віджетів залишилося.</translation>
    </message>
    <message>
        <source>Noughts and crosses against a friend or the computer.</source>
        <translation>Хрестики-нулики з другом або з комп&apos;ютером.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Неочікуваний аргумент «%1».</translation>
    </message>
    <message>
        <source>quoxel: %1 Try &apos;quoxel --help&apos;.</source>
        <translation>quoxel: %1 Докладніше: «quoxel --help».</translation>
    </message>
    <message>
        <source>the platform %1 with no display (DISPLAY is not set)</source>
        <extracomment>A platform tried, put after &quot;with&quot; in &quot;quoxel: cannot open a window with %1&quot;.</extracomment>
        <translation>на платформі %1 без дисплея (змінну DISPLAY не задано)</translation>
    </message>
    <message>
        <source>the platform %1 on the display %2</source>
        <extracomment>A platform tried, %2 the display&apos;s name (&quot;:0&quot;, &quot;wayland-0&quot;).</extracomment>
        <translation>на платформі %1 на дисплеї %2</translation>
    </message>
    <message>
        <source>the platform %1</source>
        <translation>на платформі %1</translation>
    </message>
    <message>
        <source>%1, nor with %2</source>
        <extracomment>Two or more platforms tried: %1 those before (itself this text where three were tried), %2 the next one.</extracomment>
        <translation>ні %1, ні %2</translation>
    </message>
    <message>
        <source>quoxel: cannot open a window with %1</source>
        <translation>quoxel: не вдалося відкрити вікно %1</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a scale factor from 0.1 to 10; ignored</source>
        <translation>quoxel: %1=%2 не є коефіцієнтом масштабування від 0,1 до 10; значення проігноровано</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a list of scale factors from 0.1 to 10; ignored</source>
        <translation>quoxel: %1=%2 не є списком коефіцієнтів масштабування від 0,1 до 10; значення проігноровано</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a DPI from 10 to 960; ignored</source>
        <translation>quoxel: %1=%2 не є значенням DPI від 10 до 960; значення проігноровано</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;: %2.</source>
        <extracomment>A level of How to play&apos;s list: %1 the level&apos;s name, %2 what the computer does at it.</extracomment>
        <translation>&lt;b&gt;%1&lt;/b&gt;: %2.</translation>
    </message>
    <message>
        <source>The game</source>
        <translation>Гра</translation>
    </message>
    <message>
        <source>Two sides write X and O on the board in turn. The first to fill a row, a column or a diagonal with its mark wins; a full board without such a line is a draw, &quot;Nobody has won&quot;.</source>
        <translation>Дві сторони по черзі ставлять на поле X і O. Перемагає та, яка першою заповнить своїм знаком рядок, стовпчик або діагональ; заповнене поле без такої лінії — нічия, «Ніхто не виграв».</translation>
    </message>
    <message>
        <source>Click a free cell, or press its digit (1 to 9 in reading order, the keypad as it is laid out), to write the mark shown after &quot;Next:&quot;. A taken cell, or a click once the game is over, is answered by a message and changes nothing.</source>
        <translation>Клацніть вільну клітинку або натисніть її цифру (від 1 до 9 у порядку читання, на цифровому блоці — за розташуванням клавіш), щоб поставити знак, показаний після «Хід:». Якщо клацнути зайняту клітинку або клацнути після завершення гри, з&apos;явиться повідомлення, і нічого не зміниться.</translation>
    </message>
    <message>
        <source>Against the computer or a friend</source>
        <translation>Проти комп&apos;ютера або друга</translation>
    </message>
    <message>
        <source>&quot;Human VS CPU&quot;, the mode at start: you play against the computer, which answers each of your moves at once. &quot;Human VS Human&quot;: two people take turns at this window. The mode can change in the middle of a game; the board stays.</source>
        <translation>«З комп&apos;ютером» — початковий режим: ви граєте проти комп&apos;ютера, який одразу відповідає на кожен ваш хід. «Два гравці»: двоє людей ходять по черзі в цьому вікні. Режим можна змінити посеред партії; поле при цьому зберігається.</translation>
    </message>
    <message>
        <source>The levels</source>
        <translation>Рівні</translation>
    </message>
    <message>
        <source>The slider sets how the computer plays, from &quot;Easy&quot; (level 0) to &quot;Hard&quot; (level 3, the level at start):</source>
        <translation>Повзунок визначає, як грає комп&apos;ютер, — від «Легко» (рівень 0) до «Важко» (рівень 3, початковий):</translation>
    </message>
    <message>
        <source>Who starts, and with which mark</source>
        <translation>Хто починає і яким знаком</translation>
    </message>
    <message>
        <source>&quot;Reset&quot;, or %1, starts a new game. It opens with the mark the last game ended on, so the next game may start with O rather than X: the mark after &quot;Next:&quot; is the one the first move writes.</source>
        <translation>«Скинути» або %1 починає нову гру. Вона починається зі знака, на якому завершилася попередня гра, тож наступна гра може початися з O, а не з X: знак після «Хід:» — той, який поставить перший хід.</translation>
    </message>
    <message>
        <source>When &quot;CPU starts&quot; is ticked, the computer makes the first move of every new game. Ticking or unticking it starts a new game.</source>
        <translation>Коли позначено «Ходити другим», комп&apos;ютер робить перший хід у кожній новій грі. Якщо поставити або зняти цю позначку, почнеться нова гра.</translation>
    </message>
    <message>
        <source>The log and the computer&apos;s reasoning</source>
        <translation>Журнал і міркування комп&apos;ютера</translation>
    </message>
    <message>
        <source>The box at the bottom is the computer&apos;s log: as it moves, it lists the strategies it tries, drops or plays, in its own words, and a last line &quot;Anylse:&quot; or &quot;Analyse:&quot; with the board read as a number.</source>
        <translation>Область унизу вікна — журнал комп&apos;ютера: роблячи хід, комп&apos;ютер своїми словами перелічує стратегії, які пробує, відкидає або застосовує, а останнім рядком виводить «Аналіз:» і поле, записане як число.</translation>
    </message>
    <message>
        <source>The log names a cell by two digits, its row and then its column: &quot;13&quot; is row 1, column 3. Its defence lines check the rows as &quot;Strategy 1&quot; to &quot;Strategy 3&quot; and the columns as &quot;Row 1&quot; to &quot;Row 3&quot;, so &quot;Leak in Row2 found&quot; may mean row 2 or column 2; the reasoning window says which, in plain words.</source>
        <translation>Журнал позначає клітинку двома цифрами — спершу рядок, потім стовпчик: «13» — це рядок 1, стовпчик 3. Його записи про захист перевіряють рядки під назвами «стратегія 1»–«стратегія 3», а стовпчики — під назвами «рядок 1»–«рядок 3», тому «Знайдено прогалину в рядку 2» може означати рядок 2 або стовпчик 2; вікно міркувань простими словами каже, що саме.</translation>
    </message>
    <message>
        <source>&quot;Computer&apos;s reasoning&quot; (%1) tells the game in a window of its own, move by move: the level and the strategy of each of the computer&apos;s marks, the cells it weighed, and whether each move, yours too, kept the win or the draw, with the idea behind it: a win missed, a threat not blocked, two lines at once made or allowed, the only move that held the draw. Its last card tells how the game ended.</source>
        <translation>«Міркування комп&apos;ютера» (%1) — окреме вікно, де партію розібрано хід за ходом: рівень і стратегія кожного знака комп&apos;ютера, клітинки, які він зважував, і чи зберіг кожен хід, зокрема ваш, перемогу або нічию, з поясненням: пропущена перемога, незаблокована загроза, дві лінії одразу — створені чи допущені, єдиний хід, що зберігав нічию. Остання картка розповідає, чим завершилася партія.</translation>
    </message>
    <message>
        <source>Help while you play</source>
        <translation>Допомога під час гри</translation>
    </message>
    <message>
        <source>%1 gives a hint: the focus moves to the best cell for the side to move, which is ringed until the next move, and a note at the cell names it, with what best play holds from there when it is a win or a loss.</source>
        <translation>%1 дає підказку: фокус переходить на найкращу клітинку для тієї сторони, чий хід; клітинка залишається обведеною до наступного ходу, а напис біля неї називає клітинку і, якщо за найкращої гри звідси буде перемога чи поразка, повідомляє й про це.</translation>
    </message>
    <message>
        <source>%1 undoes: against the computer your move and its reply, between people one mark; after a new game it brings the last game back whole. %2 redoes.</source>
        <translation>%1 скасовує: у грі з комп&apos;ютером — ваш хід і його відповідь, у грі двох людей — один знак; після нової гри повертає попередню гру повністю. %2 повторює скасоване.</translation>
    </message>
    <message>
        <source>&quot;Score&quot; (%1) shows the wins, draws and losses against the computer at each level, and the games between two people.</source>
        <translation>«Рахунок» (%1) показує перемоги, нічиї та поразки в грі з комп&apos;ютером на кожному рівні, а також партії між двома людьми.</translation>
    </message>
    <message>
        <source>&quot;Never lose&quot;, in the menu, has the computer play perfectly, so that it never loses: a partner to learn against. The level slider is set aside while it is on, and its games count in a row of their own in the score.</source>
        <translation>«Ніколи не програвати» в меню змушує комп&apos;ютер грати бездоганно, тож він ніколи не програє: з таким партнером можна вчитися. Поки цей режим увімкнено, повзунок рівня не діє, а партії враховуються в окремому рядку рахунку.</translation>
    </message>
    <message>
        <source>%1 reads the whole board row by row, and %2 says the last announcement again, to a screen reader and as a note over the board.</source>
        <translation>%1 читає все поле рядок за рядком, а %2 ще раз промовляє останнє повідомлення — для програми читання з екрана і як напис над полем.</translation>
    </message>
    <message>
        <source>The menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Right-click anywhere in the window but the log, or press the Menu key or %1, for the window&apos;s menu: a new game, undo and redo, the hint, the computer&apos;s reasoning, the options, the score, this help and the list of keys.</source>
        <translation>Клацніть правою кнопкою миші будь-де у вікні, крім журналу, або натисніть клавішу Menu чи %1, щоб відкрити меню вікна: нова гра, скасування й повторення, підказка, міркування комп&apos;ютера, параметри, рахунок, ця довідка і список клавіш.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;: %2</source>
        <extracomment>A line of How to play&apos;s list of keys: %1 the keys, %2 what they do.</extracomment>
        <translation>&lt;b&gt;%1&lt;/b&gt;: %2</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавіші</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Як грати</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>1 … 9</source>
        <translation>1 … 9</translation>
    </message>
    <message>
        <source>Play the cell of that number, in reading order</source>
        <translation>Хід у клітинку з цим номером, у порядку читання</translation>
    </message>
    <message>
        <source>Keypad 1 … 9</source>
        <translation>Цифровий блок 1 … 9</translation>
    </message>
    <message>
        <source>Play the cell in the keypad&apos;s layout (7 8 9 on top)</source>
        <translation>Хід у клітинку за розташуванням клавіш цифрового блока (7 8 9 угорі)</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Клавіші зі стрілками</translation>
    </message>
    <message>
        <source>Move between the cells</source>
        <translation>Переміщення між клітинками</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пробіл</translation>
    </message>
    <message>
        <source>Play the cell that has the focus</source>
        <translation>Хід у клітинку, на якій перебуває фокус</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Move through the controls</source>
        <translation>Переміщення між елементами керування</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Easy</source>
        <extracomment>Above the level slider&apos;s low end, 23 pixels wide: a word of at most five or six letters. It also names level 0, &quot;Level 0, Easy&quot;.</extracomment>
        <translation>Легко</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>Above the level slider&apos;s high end, 23 pixels wide: a word of at most five or six letters. It also names level 3, &quot;Level 3, Hard&quot;.</extracomment>
        <translation>Важко</translation>
    </message>
    <message>
        <source>Level %1, %2</source>
        <extracomment>A level at an end of the slider: %1 its number, %2 the word at that end (&quot;Easy&quot;, &quot;Hard&quot;).</extracomment>
        <translation>Рівень %1 («%2»)</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Рівень %1</translation>
    </message>
    <message>
        <source>takes the centre, then plays along rows and columns; stronger than level 1, weaker than levels 2 and 3</source>
        <translation>займає центр, потім грає вздовж рядків і стовпчиків; сильніший за рівень 1, слабший за рівні 2 і 3</translation>
    </message>
    <message>
        <source>takes the first free cell, reading from the top left; the weakest level</source>
        <translation>займає першу вільну клітинку, рахуючи від лівого верхнього кута; найслабший рівень</translation>
    </message>
    <message>
        <source>blocks your lines, and takes a corner when it holds the centre; stronger than levels 0 and 1</source>
        <translation>блокує ваші лінії і займає кут, коли центр у нього; сильніший за рівні 0 і 1</translation>
    </message>
    <message>
        <source>completes its own lines, then blocks yours; the strongest level</source>
        <translation>завершує власні лінії, потім блокує ваші; найсильніший рівень</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A level and what the computer does at it: &quot;Level 1: takes the first free cell, …&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Log</name>
    <message>
        <source>Analyse: %1</source>
        <extracomment>The computer&apos;s log; %1 is the board read as one number.</extracomment>
        <translation>Аналіз: %1</translation>
    </message>
    <message>
        <source>Anylse: %1</source>
        <extracomment>The computer&apos;s log; %1 is the board read as one number.</extracomment>
        <translation>Аналіз: %1</translation>
    </message>
    <message>
        <source>Building Field...</source>
        <translation>Побудова поля…</translation>
    </message>
    <message>
        <source>Perfect play</source>
        <extracomment>A line of the computer&apos;s log while &quot;Never lose&quot; is on, in place of its strategies&apos; lines.</extracomment>
        <translation>Бездоганна гра</translation>
    </message>
    <message>
        <source>Low Lewel Choice: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Вибір низького рівня: %1-%2</translation>
    </message>
    <message>
        <source>Check &quot;Nonsenese&quot; stragety: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Перевірка стратегії «Нісенітниця»: %1-%2</translation>
    </message>
    <message>
        <source>~ Starting Specialstragety ~</source>
        <translation>~ Запуск спеціальної стратегії ~</translation>
    </message>
    <message>
        <source>Specialstragety playable in %1 %2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Спеціальна стратегія можлива в клітинці %1 %2</translation>
    </message>
    <message>
        <source>Specialstragety playable in%1 3</source>
        <extracomment>%1 is the row of a cell in the third column.</extracomment>
        <translation>Спеціальна стратегія можлива в клітинці %1 3</translation>
    </message>
    <message>
        <source>~ Starting defence~</source>
        <translation>~ Запуск захисту ~</translation>
    </message>
    <message>
        <source>Checking Strategy %1 for leaks</source>
        <extracomment>%1 is a row of the board, which the log calls a strategy.</extracomment>
        <translation>Перевірка стратегії %1 на прогалини</translation>
    </message>
    <message>
        <source>Checking Row %1 for leaks</source>
        <extracomment>%1 is a column of the board, which the log calls a row.</extracomment>
        <translation>Перевірка рядка %1 на прогалини</translation>
    </message>
    <message>
        <source>Leak in Row%1 found</source>
        <extracomment>%1 is the row or the column that was checked.</extracomment>
        <translation>Знайдено прогалину в рядку %1</translation>
    </message>
    <message>
        <source>Checking Strategy 11-22-33 for leaks</source>
        <translation>Перевірка стратегії 11-22-33 на прогалини</translation>
    </message>
    <message>
        <source>Leak in Stragety 11-22-33 found!</source>
        <translation>Знайдено прогалину в стратегії 11-22-33!</translation>
    </message>
    <message>
        <source>Checking Strategy 13-22-33 for leaks</source>
        <translation>Перевірка стратегії 13-22-33 на прогалини</translation>
    </message>
    <message>
        <source>Possibility to defend in: %1</source>
        <extracomment>%1 is the free cell&apos;s place in its row or column.</extracomment>
        <translation>Захист можливий на позиції: %1</translation>
    </message>
    <message>
        <source>Possibility to defend in: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Захист можливий у клітинці: %1-%2</translation>
    </message>
    <message>
        <source>~ No need of defence ~</source>
        <translation>~ Захист не потрібен ~</translation>
    </message>
    <message>
        <source>~ Starting Cross strageties ~</source>
        <translation>~ Запуск стратегій «Хрест» ~</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 13-22-31 inizialised:</source>
        <translation>Стратегію «Хрест» 13-22-31 запущено:</translation>
    </message>
    <message>
        <source>Playing Stragety 13-22-31</source>
        <translation>Застосовується стратегія 13-22-31</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 13-22-31 canceled!</source>
        <translation>Стратегію «Хрест» 13-22-31 припинено!</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 31-13-13 inizialised:</source>
        <translation>Стратегію «Хрест» 31-13-13 запущено:</translation>
    </message>
    <message>
        <source>Playing Stragety 31-13-13</source>
        <translation>Застосовується стратегія 31-13-13</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 31-13-13 canceled</source>
        <translation>Стратегію «Хрест» 31-13-13 припинено</translation>
    </message>
    <message>
        <source>Stragety 33-11-11 inizialised:</source>
        <translation>Стратегію 33-11-11 запущено:</translation>
    </message>
    <message>
        <source>Playing Stragety 11-22-33</source>
        <translation>Застосовується стратегія 11-22-33</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 33-11-11 canceled</source>
        <translation>Стратегію «Хрест» 33-11-11 припинено</translation>
    </message>
    <message>
        <source>Stragety 11-33-33 inizialised:</source>
        <translation>Стратегію 11-33-33 запущено:</translation>
    </message>
    <message>
        <source>Playing Stragety 11-33-33</source>
        <translation>Застосовується стратегія 11-33-33</translation>
    </message>
    <message>
        <source>~ Cross-Stragety failed! ~</source>
        <translation>~ Стратегія «Хрест» не вдалася! ~</translation>
    </message>
    <message>
        <source>~ Starting stragety &quot;Horizontal&quot; ~</source>
        <translation>~ Запуск стратегії «Горизонталь» ~</translation>
    </message>
    <message>
        <source>Playing stragety &quot;Horizontal&quot; in %1</source>
        <extracomment>%1 is a row of the board.</extracomment>
        <translation>Застосовується стратегія «Горизонталь» у рядку %1</translation>
    </message>
    <message>
        <source>~ Stragety &quot;Horizontal&quot; failed ~</source>
        <translation>~ Стратегія «Горизонталь» не вдалася ~</translation>
    </message>
    <message>
        <source>~ Begin stragety &quot;Vertical&quot; ~</source>
        <translation>~ Початок стратегії «Вертикаль» ~</translation>
    </message>
    <message>
        <source>Playing Stragety &quot;Vertical&quot; in %1</source>
        <extracomment>%1 is a column of the board.</extracomment>
        <translation>Застосовується стратегія «Вертикаль» у стовпчику %1</translation>
    </message>
    <message>
        <source>~ Strategy &quot;Vertical&quot; failed ~</source>
        <translation>~ Стратегія «Вертикаль» не вдалася ~</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Fild is already occupied!</source>
        <extracomment>A click on a cell that already holds a mark.</extracomment>
        <translation>Ця клітинка вже зайнята!</translation>
    </message>
    <message>
        <source>The game has ended!</source>
        <extracomment>A click on the board after the game has ended.</extracomment>
        <translation>Гру завершено!</translation>
    </message>
    <message>
        <source>A new game will be started!</source>
        <translation>Починається нова гра!</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>Board</source>
        <translation>Ігрове поле</translation>
    </message>
    <message>
        <source>Computer&apos;s log</source>
        <translation>Журнал комп&apos;ютера</translation>
    </message>
    <message>
        <source>Computer&apos;s log, up and down</source>
        <translation>Журнал комп&apos;ютера, вертикальне прокручування</translation>
    </message>
    <message>
        <source>Computer&apos;s log, left and right</source>
        <translation>Журнал комп&apos;ютера, горизонтальне прокручування</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a free cell holds.</extracomment>
        <translation>порожньо</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell of the board; %3 is its mark or &quot;empty&quot;.</extracomment>
        <translation>Рядок %1, стовпчик %2: %3</translation>
    </message>
    <message>
        <source>placed by the computer</source>
        <translation>поставлено комп&apos;ютером</translation>
    </message>
    <message>
        <source>Winning line, %1</source>
        <translation>Виграшна лінія, %1</translation>
    </message>
    <message>
        <source>Winning line</source>
        <translation>Виграшна лінія</translation>
    </message>
    <message>
        <source>No result yet</source>
        <translation>Результату ще немає</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <translation>Результат: %1</translation>
    </message>
    <message>
        <source>Next mark: %1</source>
        <translation>Наступний знак: %1</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;LTR&quot; in a language written from left to right, &quot;RTL&quot; in one written from right to left (Arabic, Hebrew, Persian): the window, its menu and dialogs are then mirrored.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Reasoning</name>
    <message>
        <source>Completed its own line: row %1</source>
        <translation>Завершив власну лінію: рядок %1</translation>
    </message>
    <message>
        <source>Completed its own line: column %1</source>
        <translation>Завершив власну лінію: стовпчик %1</translation>
    </message>
    <message>
        <source>Completed a line at %1 and won</source>
        <translation>Завершив лінію і виграв ходом у клітинку (%1)</translation>
    </message>
    <message>
        <source>Blocked your line in row %1 at column %2</source>
        <translation>Заблокував вашу лінію в рядку %1, у стовпчику %2</translation>
    </message>
    <message>
        <source>Blocked your line in column %1 at row %2</source>
        <translation>Заблокував вашу лінію у стовпчику %1, у рядку %2</translation>
    </message>
    <message>
        <source>Blocked your line on the diagonal from top left at %1</source>
        <translation>Заблокував вашу лінію на діагоналі від лівого верхнього кута ходом у клітинку (%1)</translation>
    </message>
    <message>
        <source>Blocked your line on the diagonal from top right at %1</source>
        <translation>Заблокував вашу лінію на діагоналі від правого верхнього кута ходом у клітинку (%1)</translation>
    </message>
    <message>
        <source>Took the corner at %1: its opposite corner was free</source>
        <translation>Зайняв кут (%1): протилежний кут був вільний</translation>
    </message>
    <message>
        <source>Took the corner at %1</source>
        <translation>Зайняв кут (%1)</translation>
    </message>
    <message>
        <source>Took the corner at %1: it already held the opposite corner, at %2</source>
        <translation>Зайняв кут (%1): він уже займав протилежний кут (%2)</translation>
    </message>
    <message>
        <source>Started on row %1, which was empty: %2</source>
        <translation>Почав із порожнього рядка %1: %2</translation>
    </message>
    <message>
        <source>Built on its own mark in column %1: %2</source>
        <translation>Продовжив лінію від власного знака у стовпчику %1: %2</translation>
    </message>
    <message>
        <source>Built on its own mark in row %1: %2</source>
        <translation>Продовжив лінію від власного знака в рядку %1: %2</translation>
    </message>
    <message>
        <source>Perfect play: won at %1</source>
        <translation>Бездоганна гра: виграв ходом у клітинку (%1)</translation>
    </message>
    <message>
        <source>Perfect play: kept the win</source>
        <translation>Бездоганна гра: перемогу збережено</translation>
    </message>
    <message>
        <source>Perfect play: held out as long as it could</source>
        <translation>Бездоганна гра: тримався якомога довше</translation>
    </message>
    <message>
        <source>Perfect play: kept the draw</source>
        <translation>Бездоганна гра: нічию збережено</translation>
    </message>
    <message>
        <source>The board was full: it placed nothing</source>
        <translation>Поле було заповнене: нічого не поставлено</translation>
    </message>
    <message>
        <source>At level 1 it takes the first free cell: %1</source>
        <translation>На рівні 1 займає першу вільну клітинку: %1</translation>
    </message>
    <message>
        <source>Took the centre: it was free</source>
        <translation>Зайняв центр: він був вільний</translation>
    </message>
    <message>
        <source>Took the first free cell, %1: nothing else applied</source>
        <translation>Зайняв першу вільну клітинку (%1): ніщо інше не підійшло</translation>
    </message>
    <message>
        <source>first free cell</source>
        <translation>перша вільна клітинка</translation>
    </message>
    <message>
        <source>completion</source>
        <translation>завершення</translation>
    </message>
    <message>
        <source>defence</source>
        <translation>захист</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>центр</translation>
    </message>
    <message>
        <source>cross</source>
        <translation>хрест</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>горизонталь</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>вертикаль</translation>
    </message>
    <message>
        <source>last resort</source>
        <translation>крайній засіб</translation>
    </message>
    <message>
        <source>perfect play</source>
        <translation>бездоганна гра</translation>
    </message>
    <message>
        <source>none</source>
        <translation>немає</translation>
    </message>
    <message>
        <source>A mistake: you could have won at once at %1, completing %2</source>
        <translation>Помилка: ви могли одразу виграти ходом у клітинку (%1), завершивши лінію (%2)</translation>
    </message>
    <message>
        <source>A mistake: it could have won at once at %1, completing %2</source>
        <translation>Помилка: комп&apos;ютер міг одразу виграти ходом у клітинку (%1), завершивши лінію (%2)</translation>
    </message>
    <message>
        <source>A mistake: %3 could have won at once at %1, completing %2</source>
        <translation>Помилка: гравець %3 міг одразу виграти ходом у клітинку (%1), завершивши лінію (%2)</translation>
    </message>
    <message>
        <source>A mistake: the computer threatened %1, and only %2 stopped it</source>
        <translation>Помилка: комп&apos;ютер загрожував завершити лінію (%1), і завадити йому міг лише хід у клітинку (%2)</translation>
    </message>
    <message>
        <source>A mistake: you threatened %1, and only %2 stopped it</source>
        <translation>Помилка: ви загрожували завершити лінію (%1), і завадити вам міг лише хід у клітинку (%2)</translation>
    </message>
    <message>
        <source>A mistake: %3 threatened %1, and only %2 stopped it</source>
        <translation>Помилка: гравець %3 загрожував завершити лінію (%1), і завадити йому міг лише хід у клітинку (%2)</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Помилка: після цього комп&apos;ютер міг ходом у клітинку (%1) створити дві лінії одразу — %2 і %3, а заблокувати можна лише одну</translation>
    </message>
    <message>
        <source>A mistake: after this you could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Помилка: після цього ви могли ходом у клітинку (%1) створити дві лінії одразу — %2 і %3, а заблокувати можна лише одну</translation>
    </message>
    <message>
        <source>A mistake: after this %4 could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Помилка: після цього гравець %4 міг ходом у клітинку (%1) створити дві лінії одразу — %2 і %3, а заблокувати можна лише одну</translation>
    </message>
    <message>
        <source>A mistake: after this the game can only be drawn; %1 would have kept the win</source>
        <translation>Помилка: після цього можлива лише нічия; перемогу зберіг би хід у клітинку (%1)</translation>
    </message>
    <message>
        <source>A mistake: after this you could force a win; %1 would have kept the win</source>
        <translation>Помилка: після цього ви могли гарантовано виграти; перемогу зберіг би хід у клітинку (%1)</translation>
    </message>
    <message>
        <source>A mistake: after this you could force a win; %1 would have held the draw</source>
        <translation>Помилка: після цього ви могли гарантовано виграти; нічию зберіг би хід у клітинку (%1)</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could force a win; %1 would have kept the win</source>
        <translation>Помилка: після цього комп&apos;ютер міг гарантовано виграти; перемогу зберіг би хід у клітинку (%1)</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could force a win; %1 would have held the draw</source>
        <translation>Помилка: після цього комп&apos;ютер міг гарантовано виграти; нічию зберіг би хід у клітинку (%1)</translation>
    </message>
    <message>
        <source>A mistake: after this %2 could force a win; %1 would have kept the win</source>
        <translation>Помилка: після цього гравець %2 міг гарантовано виграти; перемогу зберіг би хід у клітинку (%1)</translation>
    </message>
    <message>
        <source>A mistake: after this %2 could force a win; %1 would have held the draw</source>
        <translation>Помилка: після цього гравець %2 міг гарантовано виграти; нічию зберіг би хід у клітинку (%1)</translation>
    </message>
    <message>
        <source>Completed %1 and won</source>
        <translation>Завершив лінію (%1) і виграв</translation>
    </message>
    <message>
        <source>Made two lines at once, %1 and %2: only one can be blocked</source>
        <translation>Створив дві лінії одразу — %1 і %2: заблокувати можна лише одну</translation>
    </message>
    <message>
        <source>Set up two lines at once: once %1 is blocked at %2, a mark at %3 makes two</source>
        <translation>Підготував дві лінії одразу: коли лінію (%1) заблокують у клітинці (%2), знак у клітинці (%3) створить одразу дві</translation>
    </message>
    <message>
        <source>Kept the win</source>
        <translation>Перемогу збережено</translation>
    </message>
    <message>
        <source>Kept the draw: the only move that did</source>
        <translation>Нічию збережено: лише цей хід її зберігав</translation>
    </message>
    <message>
        <source>Kept the draw</source>
        <translation>Нічию збережено</translation>
    </message>
    <message>
        <source>The game was already lost</source>
        <translation>Партію вже було програно</translation>
    </message>
    <message>
        <source>Result: a draw, the board full and no line complete</source>
        <translation>Результат: нічия — поле заповнене, і жодної лінії не завершено</translation>
    </message>
    <message>
        <source>Result: you won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Результат: ви виграли — лінію (%1) завершено в клітинці (%2) після ходу в клітинку (%3), що створив дві лінії одразу</translation>
    </message>
    <message>
        <source>Result: you won, completing %1 at %2</source>
        <translation>Результат: ви виграли — лінію (%1) завершено в клітинці (%2)</translation>
    </message>
    <message>
        <source>Result: the computer won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Результат: виграв комп&apos;ютер — лінію (%1) завершено в клітинці (%2) після ходу в клітинку (%3), що створив дві лінії одразу</translation>
    </message>
    <message>
        <source>Result: the computer won, completing %1 at %2</source>
        <translation>Результат: виграв комп&apos;ютер — лінію (%1) завершено в клітинці (%2)</translation>
    </message>
    <message>
        <source>Result: %4 won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Результат: виграв гравець %4 — лінію (%1) завершено в клітинці (%2) після ходу в клітинку (%3), що створив дві лінії одразу</translation>
    </message>
    <message>
        <source>Result: %3 won, completing %1 at %2</source>
        <translation>Результат: виграв гравець %3 — лінію (%1) завершено в клітинці (%2)</translation>
    </message>
</context>
<context>
    <name>ReasoningWindow</name>
    <message>
        <source>Move %1: the computer played %2 in %3 at level %4, strategy: %5</source>
        <translation>Хід %1: комп&apos;ютер поставив %2 у клітинку (%3) на рівні %4, стратегія: %5</translation>
    </message>
    <message>
        <source>Move %1: you played %2 in %3</source>
        <translation>Хід %1: ви поставили %2 у клітинку (%3)</translation>
    </message>
    <message>
        <source>Move %1: %2 played in %3</source>
        <translation>Хід %1: %2 у клітинку (%3)</translation>
    </message>
    <message>
        <source>The game&apos;s first mistake</source>
        <translation>Перша помилка партії</translation>
    </message>
    <message>
        <source>Computer&apos;s reasoning</source>
        <translation>Міркування комп&apos;ютера</translation>
    </message>
    <message>
        <source>On each small board: the cell played is framed, the cells the computer weighed are shaded, and a better cell is drawn dashed.</source>
        <translation>На кожному маленькому полі зіграну клітинку обведено рамкою, клітинки, які зважував комп&apos;ютер, затінено, а кращу клітинку обведено пунктиром.</translation>
    </message>
    <message>
        <source>&amp;Show the log&apos;s lines</source>
        <translation>&amp;Показувати рядки журналу</translation>
    </message>
    <message>
        <source>Each card with the lines the computer wrote to its log for that move</source>
        <translation>Кожна картка — з рядками, які комп&apos;ютер записав до журналу під час цього ходу</translation>
    </message>
    <message>
        <source>Moves of this game</source>
        <translation>Ходи цієї партії</translation>
    </message>
    <message>
        <source>Human VS Human: the computer does not play</source>
        <translation>Два гравці: комп&apos;ютер не грає</translation>
    </message>
    <message>
        <source>Human VS CPU, the computer playing perfectly: Never lose</source>
        <translation>З комп&apos;ютером: комп&apos;ютер грає бездоганно («Ніколи не програвати»)</translation>
    </message>
    <message>
        <source>Human VS CPU, the computer at level %1</source>
        <translation>З комп&apos;ютером: комп&apos;ютер грає на рівні %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1. The game&apos;s first mistake</source>
        <translation>%1. Перша помилка партії</translation>
    </message>
    <message>
        <source>No moves yet in this game.</source>
        <translation>У цій партії ще немає ходів.</translation>
    </message>
    <message>
        <source>No mistake so far: every move kept what the position held.</source>
        <translation>Поки що без помилок: кожен хід зберігав те, що давала позиція.</translation>
    </message>
    <message>
        <source>The first mistake: move %1, %2 in %3.</source>
        <translation>Перша помилка: хід %1, %2 у клітинку (%3).</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>%1 has won</source>
        <extracomment>The result, in large letters under the board; %1 is the mark &quot;X&quot; or &quot;O&quot;.</extracomment>
        <translation>Виграв %1</translation>
    </message>
    <message>
        <source>Nobody has won</source>
        <translation>Ніхто не виграв</translation>
    </message>
    <message>
        <source>%1 has won!</source>
        <extracomment>The result between two people, in large letters under the board; %1 is the mark &quot;X&quot; or &quot;O&quot;.</extracomment>
        <translation>Виграв %1!</translation>
    </message>
    <message>
        <source>Nobody has won!</source>
        <translation>Ніхто не виграв!</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>Against the computer</source>
        <translation>Проти комп&apos;ютера</translation>
    </message>
    <message>
        <source>Between two people</source>
        <translation>Між двома людьми</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A row of the score as a screen reader reads it: %1 the row (&quot;Level 3, Hard&quot;), %2 its first count (&quot;you won 1&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Рахунок</translation>
    </message>
    <message>
        <source>You won</source>
        <translation>Ваші перемоги</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Нічиї</translation>
    </message>
    <message>
        <source>The computer won</source>
        <translation>Перемоги комп&apos;ютера</translation>
    </message>
    <message>
        <source>Never lose</source>
        <extracomment>The score&apos;s row of the games played while &quot;Never lose&quot; was on.</extracomment>
        <translation>Ніколи не програвати</translation>
    </message>
    <message>
        <source>X won</source>
        <translation>Перемоги X</translation>
    </message>
    <message>
        <source>O won</source>
        <translation>Перемоги O</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Партії</translation>
    </message>
    <message>
        <source>you won %1</source>
        <extracomment>A count of the score, read aloud: &quot;you won 1&quot;.</extracomment>
        <translation>ваші перемоги %1</translation>
    </message>
    <message>
        <source>drawn %1</source>
        <extracomment>A count of the score, read aloud: &quot;drawn 0&quot;.</extracomment>
        <translation>нічиї %1</translation>
    </message>
    <message>
        <source>the computer won %1</source>
        <extracomment>A count of the score, read aloud: &quot;the computer won 0&quot;.</extracomment>
        <translation>перемоги комп&apos;ютера %1</translation>
    </message>
    <message>
        <source>X won %1</source>
        <extracomment>A count of the score, read aloud: &quot;X won 1&quot;.</extracomment>
        <translation>перемоги X %1</translation>
    </message>
    <message>
        <source>O won %1</source>
        <extracomment>A count of the score, read aloud: &quot;O won 0&quot;.</extracomment>
        <translation>перемоги O %1</translation>
    </message>
    <message>
        <source>&amp;Reset scores</source>
        <extracomment>The score dialog&apos;s button; &amp; marks its access letter.</extracomment>
        <translation>&amp;Скинути рахунок</translation>
    </message>
    <message>
        <source>Reset scores</source>
        <translation>Скинути рахунок</translation>
    </message>
    <message>
        <source>Set every count of the score back to 0? This cannot be undone.</source>
        <translation>Обнулити всі значення рахунку? Цю дію не можна скасувати.</translation>
    </message>
    <message>
        <source>The score is reset: every count is 0.</source>
        <translation>Рахунок скинуто: усі значення дорівнюють 0.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quoxel: the settings in %1 are not a regular file; the game starts as new and leaves it as it is</source>
        <translation>quoxel: налаштування в %1 не є звичайним файлом; гра запускається з типовими налаштуваннями і не змінює його</translation>
    </message>
    <message>
        <source>quoxel: the settings in %1 are larger than the game ever writes; the game starts as new and leaves them as they are</source>
        <translation>quoxel: налаштування в %1 більші, ніж може записати гра; гра запускається з типовими налаштуваннями і не змінює їх</translation>
    </message>
    <message>
        <source>quoxel: cannot read the settings in %1; the game starts as new</source>
        <translation>quoxel: не вдалося прочитати налаштування з %1; гра запускається з типовими налаштуваннями</translation>
    </message>
    <message>
        <source>quoxel: cannot keep the settings in %1 (%2); the change is not saved</source>
        <translation>quoxel: не вдалося зберегти налаштування в %1 (%2); зміну не збережено</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>%1, row %2 column %3</source>
        <extracomment>A mark just written; %1 is &quot;X&quot; or &quot;O&quot;, %2 and %3 the cell&apos;s row and column.</extracomment>
        <translation>%1, рядок %2, стовпчик %3</translation>
    </message>
    <message>
        <source>Computer: %1, row %2 column %3</source>
        <extracomment>The computer&apos;s reply; %1 is &quot;X&quot; or &quot;O&quot;, %2 and %3 the cell&apos;s row and column.</extracomment>
        <translation>Комп&apos;ютер: %1, рядок %2, стовпчик %3</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Нічия</translation>
    </message>
    <message>
        <source>The computer wins: %1</source>
        <translation>Виграв комп&apos;ютер: %1</translation>
    </message>
    <message>
        <source>You win: %1</source>
        <translation>Ви виграли: %1</translation>
    </message>
    <message>
        <source>%1 wins: %2</source>
        <translation>Виграв %1: %2</translation>
    </message>
    <message>
        <source>%1 to play</source>
        <translation>Ходить %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>порожньо</translation>
    </message>
    <message>
        <source>Row %1: %2, %3, %4</source>
        <translation>Рядок %1: %2, %3, %4</translation>
    </message>
    <message>
        <source>Hint: %1. Played well from here, this wins</source>
        <extracomment>A hint where the side to move can force a win; %1 is the cell.</extracomment>
        <translation>Підказка: %1. За правильної гри далі цей хід веде до перемоги</translation>
    </message>
    <message>
        <source>Hint: %1. The game is lost against best play; this holds out longest</source>
        <extracomment>A hint where best play by the other side wins whatever is played; %1 is the cell.</extracomment>
        <translation>Підказка: %1. За найкращої гри суперника партію програно; цей хід дасть змогу протриматися найдовше</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Підказка: %1</translation>
    </message>
    <message>
        <source>No hint: the game is over</source>
        <translation>Підказки немає: гру завершено</translation>
    </message>
    <message>
        <source>No hint: the board is full</source>
        <translation>Підказки немає: поле заповнене</translation>
    </message>
    <message>
        <source>Nothing has been said yet</source>
        <translation>Ще нічого не сказано</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Нова гра</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <extracomment>%1 is the marks taken back: &quot;X, row 2 column 2; O, row 1 column 1&quot;.</extracomment>
        <translation>Скасовано: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <extracomment>%1 is the marks put back: &quot;X, row 2 column 2; O, row 1 column 1&quot;.</extracomment>
        <translation>Повторено: %1</translation>
    </message>
    <message>
        <source>%1: on</source>
        <extracomment>%1 is an option of the menu, just ticked: &quot;Never lose: on&quot;.</extracomment>
        <translation>%1: увімкнено</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>%1 is an option of the menu, just unticked: &quot;Never lose: off&quot;.</extracomment>
        <translation>%1: вимкнено</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>рядок %1, стовпчик %2</translation>
    </message>
    <message>
        <source>diagonal from top left</source>
        <translation>діагональ від лівого верхнього кута</translation>
    </message>
    <message>
        <source>diagonal from top right</source>
        <translation>діагональ від правого верхнього кута</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>рядок %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>стовпчик %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Your settings and score cannot be kept: %1. The game goes on, and tries again at each change.</source>
        <translation>Не вдається зберегти ваші налаштування і рахунок: %1. Гра триває і пробуватиме знову після кожної зміни.</translation>
    </message>
    <message>
        <source>Your settings and score are kept again.</source>
        <translation>Ваші налаштування і рахунок знову зберігаються.</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>Right-click or press the Menu key for the menu</source>
        <translation>Клацніть правою кнопкою миші або натисніть клавішу Menu, щоб відкрити меню</translation>
    </message>
    <message>
        <source>Two people take turns at this window</source>
        <translation>Двоє людей ходять по черзі в цьому вікні</translation>
    </message>
    <message>
        <source>You play against the computer</source>
        <translation>Ви граєте проти комп&apos;ютера</translation>
    </message>
    <message>
        <source>The computer makes the first move of every new game; a change starts a new game</source>
        <translation>Комп&apos;ютер робить перший хід у кожній новій грі; перемикання починає нову гру</translation>
    </message>
    <message>
        <source>Start a new game; Undo brings this one back</source>
        <translation>Почати нову гру; «Скасувати» поверне поточну</translation>
    </message>
    <message>
        <source>The computer&apos;s reasoning in this game, line by line</source>
        <translation>Міркування комп&apos;ютера в цій партії, рядок за рядком</translation>
    </message>
    <message>
        <source>The mark the next move writes</source>
        <translation>Знак, який поставить наступний хід</translation>
    </message>
    <message>
        <source>The level does not apply while &quot;Never lose&quot; is on: the computer plays perfectly</source>
        <translation>Рівень не діє, поки ввімкнено «Ніколи не програвати»: комп&apos;ютер грає бездоганно</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Spiel</source>
        <extracomment>The title of the group of options beside the board (the English text is German for &quot;game&quot;).</extracomment>
        <translation>Гра</translation>
    </message>
    <message>
        <source>Human VS Human</source>
        <extracomment>A radio button 121 pixels wide, its circle included.</extracomment>
        <translation>Два гравці</translation>
    </message>
    <message>
        <source>Human VS CPU</source>
        <extracomment>A radio button 97 pixels wide, its circle included.</extracomment>
        <translation>З комп&apos;ютером</translation>
    </message>
    <message>
        <source>CPU starts</source>
        <extracomment>A check box 89 pixels wide, its box included: the computer makes the first move of every game.</extracomment>
        <translation>Ходити другим</translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>Above the computer&apos;s level slider, 29 pixels wide.</extracomment>
        <translation>Рівень:</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>The button that starts a new game.</extracomment>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>Next:</source>
        <extracomment>In large letters before the mark that is played next, 80 pixels wide: a short word.</extracomment>
        <translation>Хід:</translation>
    </message>
</context>
</TS>
