<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Actions</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Комбинации клавиш</translation>
    </message>
    <message>
        <source>About Quoxel</source>
        <translation>О программе Quoxel</translation>
    </message>
    <message>
        <source>Noughts and crosses against a friend or the computer.</source>
        <translation>Крестики-нолики с другом или с компьютером.</translation>
    </message>
    <message>
        <source>MIT licence. Copyright (c) 2026 The Quoxel developers.</source>
        <translation>Лицензия MIT. Copyright (c) 2026 разработчики Quoxel.</translation>
    </message>
    <message>
        <source>Open this window&apos;s menu</source>
        <translation>Открыть меню этого окна</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>По&amp;дсказка</translation>
    </message>
    <message>
        <source>Read the &amp;board</source>
        <translation>Прочи&amp;тать поле</translation>
    </message>
    <message>
        <source>Sa&amp;y that again</source>
        <translation>Сказать &amp;ещё раз</translation>
    </message>
    <message>
        <source>&amp;Computer&apos;s reasoning</source>
        <translation>&amp;Рассуждения компьютера</translation>
    </message>
    <message>
        <source>Show the computer&apos;s &amp;last move</source>
        <translation>Показывать последний &amp;ход компьютера</translation>
    </message>
    <message>
        <source>&amp;Pause before the computer replies</source>
        <translation>Па&amp;уза перед ответом компьютера</translation>
    </message>
    <message>
        <source>Ne&amp;ver lose</source>
        <translation>Н&amp;икогда не проигрывать</translation>
    </message>
    <message>
        <source>&amp;Score</source>
        <translation>&amp;Счёт</translation>
    </message>
    <message>
        <source>Re&amp;member my settings</source>
        <translation>&amp;Запоминать мои настройки</translation>
    </message>
    <message>
        <source>Ho&amp;w to play</source>
        <translation>&amp;Как играть</translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation>Ко&amp;мбинации клавиш</translation>
    </message>
    <message>
        <source>&amp;About Quoxel</source>
        <translation>О про&amp;грамме Quoxel</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>R&amp;edo</source>
        <translation>&amp;Повторить</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Widget style: Fusion, Windows, ...</source>
        <translation>Стиль элементов управления: Fusion, Windows, …</translation>
    </message>
    <message>
        <source>A Qt style sheet for the window.</source>
        <translation>Таблица стилей Qt для окна.</translation>
    </message>
    <message>
        <source>Print how many widgets were left at exit.</source>
        <translation>Вывести при выходе, сколько виджетов осталось.</translation>
    </message>
    <message>
        <source>Noughts and crosses against a friend or the computer.</source>
        <translation>Крестики-нолики с другом или с компьютером.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Лишний аргумент «%1».</translation>
    </message>
    <message>
        <source>quoxel: %1 Try &apos;quoxel --help&apos;.</source>
        <translation>quoxel: %1 Подробнее: «quoxel --help».</translation>
    </message>
    <message>
        <source>the platform %1 with no display (DISPLAY is not set)</source>
        <extracomment>A platform tried, put after &quot;with&quot; in &quot;quoxel: cannot open a window with %1&quot;.</extracomment>
        <translation>на платформе %1 без дисплея (переменная DISPLAY не задана)</translation>
    </message>
    <message>
        <source>the platform %1 on the display %2</source>
        <extracomment>A platform tried, %2 the display&apos;s name (&quot;:0&quot;, &quot;wayland-0&quot;).</extracomment>
        <translation>на платформе %1 на дисплее %2</translation>
    </message>
    <message>
        <source>the platform %1</source>
        <translation>на платформе %1</translation>
    </message>
    <message>
        <source>%1, nor with %2</source>
        <extracomment>Two or more platforms tried: %1 those before (itself this text where three were tried), %2 the next one.</extracomment>
        <translation>ни %1, ни %2</translation>
    </message>
    <message>
        <source>quoxel: cannot open a window with %1</source>
        <translation>quoxel: не удаётся открыть окно %1</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a scale factor from 0.1 to 10; ignored</source>
        <translation>quoxel: %1=%2 не является коэффициентом масштабирования от 0,1 до 10; значение игнорируется</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a list of scale factors from 0.1 to 10; ignored</source>
        <translation>quoxel: %1=%2 не является списком коэффициентов масштабирования от 0,1 до 10; значение игнорируется</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a DPI from 10 to 960; ignored</source>
        <translation>quoxel: %1=%2 не является значением DPI от 10 до 960; значение игнорируется</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>The game</source>
        <translation>Игра</translation>
    </message>
    <message>
        <source>Two sides write X and O on the board in turn. The first to fill a row, a column or a diagonal with its mark wins; a full board without such a line is a draw, &quot;Nobody has won&quot;.</source>
        <translation>Две стороны по очереди ставят на поле X и O. Побеждает та, которая первой заполнит своим знаком строку, столбец или диагональ; заполненное поле без такой линии — ничья, «Никто не выиграл».</translation>
    </message>
    <message>
        <source>Click a free cell, or press its digit (1 to 9 in reading order, the keypad as it is laid out), to write the mark shown after &quot;Next:&quot;. A taken cell, or a click once the game is over, is answered by a message and changes nothing.</source>
        <translation>Щёлкните по свободной клетке или нажмите её цифру (от 1 до 9 по порядку чтения, на цифровом блоке — по расположению клавиш), чтобы поставить знак, показанный после «Ход:». При щелчке по занятой клетке или после окончания игры появляется сообщение, и ничего не меняется.</translation>
    </message>
    <message>
        <source>Against the computer or a friend</source>
        <translation>Против компьютера или друга</translation>
    </message>
    <message>
        <source>&quot;Human VS CPU&quot;, the mode at start: you play against the computer, which answers each of your moves at once. &quot;Human VS Human&quot;: two people take turns at this window. The mode can change in the middle of a game; the board stays.</source>
        <translation>«Против компьютера» — режим при запуске: вы играете с компьютером, и он сразу отвечает на каждый ваш ход. «Два игрока»: два человека ходят по очереди в этом окне. Режим можно сменить посреди партии; поле при этом сохраняется.</translation>
    </message>
    <message>
        <source>The levels</source>
        <translation>Уровни</translation>
    </message>
    <message>
        <source>The slider sets how the computer plays, from &quot;Easy&quot; (level 0) to &quot;Hard&quot; (level 3, the level at start):</source>
        <translation>Ползунок задаёт, как играет компьютер, — от «Легко» (уровень 0) до «Трудно» (уровень 3, выбран при запуске):</translation>
    </message>
    <message>
        <source>Who starts, and with which mark</source>
        <translation>Кто начинает и каким знаком</translation>
    </message>
    <message>
        <source>&quot;Reset&quot;, or %1, starts a new game. It opens with the mark the last game ended on, so the next game may start with O rather than X: the mark after &quot;Next:&quot; is the one the first move writes.</source>
        <translation>«Сброс» или %1 начинает новую игру. Она начинается со знака, на котором закончилась предыдущая игра, так что следующая игра может начаться с O, а не с X: знак после «Ход:» — тот, который поставит первый ход.</translation>
    </message>
    <message>
        <source>When &quot;CPU starts&quot; is ticked, the computer makes the first move of every new game. Ticking or unticking it starts a new game.</source>
        <translation>Когда отмечен флажок «Ходить вторым», компьютер делает первый ход в каждой новой игре. Если установить или снять этот флажок, начнётся новая игра.</translation>
    </message>
    <message>
        <source>The log and the computer&apos;s reasoning</source>
        <translation>Журнал и рассуждения компьютера</translation>
    </message>
    <message>
        <source>The box at the bottom is the computer&apos;s log: as it moves, it lists the strategies it tries, drops or plays, in its own words, and a last line &quot;Anylse:&quot; or &quot;Analyse:&quot; with the board read as a number.</source>
        <translation>Область внизу окна — журнал компьютера: делая ход, компьютер своими словами перечисляет стратегии, которые пробует, отбрасывает или применяет, а последней строкой выводит «Анализ:» и поле, записанное в виде числа.</translation>
    </message>
    <message>
        <source>Help while you play</source>
        <translation>Помощь во время игры</translation>
    </message>
    <message>
        <source>%1 undoes: against the computer your move and its reply, between people one mark; after a new game it brings the last game back whole. %2 redoes.</source>
        <translation>%1 отменяет: в игре с компьютером — ваш ход и его ответ, в игре двух людей — один знак; после новой игры возвращает предыдущую игру целиком. %2 повторяет отменённое.</translation>
    </message>
    <message>
        <source>The menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Right-click anywhere in the window but the log, or press the Menu key or %1, for the window&apos;s menu: a new game, undo and redo, the hint, the computer&apos;s reasoning, the options, the score, this help and the list of keys.</source>
        <translation>Щёлкните правой кнопкой мыши в любом месте окна, кроме журнала, или нажмите клавишу Menu либо %1, чтобы открыть меню окна: новая игра, отмена и повтор, подсказка, рассуждения компьютера, параметры, счёт, эта справка и список клавиш.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Как играть</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;: %2.</source>
        <extracomment>A level of How to play&apos;s list: %1 the level&apos;s name, %2 what the computer does at it.</extracomment>
        <translation>&lt;b&gt;%1&lt;/b&gt;: %2.</translation>
    </message>
    <message>
        <source>%1 gives a hint: the focus moves to the best cell for the side to move, which is ringed until the next move, and a note at the cell names it, with what best play holds from there when it is a win or a loss.</source>
        <translation>%1 даёт подсказку: фокус переходит на лучшую клетку для той стороны, чей ход; клетка остаётся обведённой до следующего хода, а надпись рядом с ней называет клетку и, если при лучшей игре с этой позиции исход предрешён, сообщает, победа это или поражение.</translation>
    </message>
    <message>
        <source>%1 reads the whole board row by row, and %2 says the last announcement again, to a screen reader and as a note over the board.</source>
        <translation>%1 читает всё поле строка за строкой, а %2 ещё раз произносит последнее сообщение — для программы чтения с экрана и в виде надписи над полем.</translation>
    </message>
    <message>
        <source>&quot;Never lose&quot;, in the menu, has the computer play perfectly, so that it never loses: a partner to learn against. The level slider is set aside while it is on, and its games count in a row of their own in the score.</source>
        <translation>«Никогда не проигрывать» в меню заставляет компьютер играть безупречно, так что он никогда не проигрывает: с таким партнёром можно учиться. Пока этот режим включён, ползунок уровня не действует, а партии учитываются в отдельной строке счёта.</translation>
    </message>
    <message>
        <source>The log names a cell by two digits, its row and then its column: &quot;13&quot; is row 1, column 3. Its defence lines check the rows as &quot;Strategy 1&quot; to &quot;Strategy 3&quot; and the columns as &quot;Row 1&quot; to &quot;Row 3&quot;, so &quot;Leak in Row2 found&quot; may mean row 2 or column 2; the reasoning window says which, in plain words.</source>
        <translation>Журнал обозначает клетку двумя цифрами — сначала строка, потом столбец: «13» — это строка 1, столбец 3. Его записи о защите проверяют строки под названиями «стратегия 1»–«стратегия 3», а столбцы — под названиями «строка 1»–«строка 3», поэтому «Найдена брешь в строке 2» может означать строку 2 или столбец 2; окно рассуждений простыми словами говорит, что именно.</translation>
    </message>
    <message>
        <source>&quot;Computer&apos;s reasoning&quot; (%1) tells the game in a window of its own, move by move: the level and the strategy of each of the computer&apos;s marks, the cells it weighed, and whether each move, yours too, kept the win or the draw, with the idea behind it: a win missed, a threat not blocked, two lines at once made or allowed, the only move that held the draw. Its last card tells how the game ended.</source>
        <translation>«Рассуждения компьютера» (%1) — отдельное окно, где партия разобрана ход за ходом: уровень и стратегия каждого знака компьютера, клетки, которые он рассматривал, и сохранил ли каждый ход, в том числе ваш, победу или ничью, с пояснением: упущенная победа, неперекрытая угроза, две линии сразу — построенные или допущенные, единственный ход, сохранявший ничью. Последняя карточка рассказывает, чем закончилась партия.</translation>
    </message>
    <message>
        <source>&quot;Score&quot; (%1) shows the wins, draws and losses against the computer at each level, and the games between two people.</source>
        <translation>«Счёт» (%1) показывает победы, ничьи и поражения в игре с компьютером на каждом уровне, а также партии между двумя людьми.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;: %2</source>
        <extracomment>A line of How to play&apos;s list of keys: %1 the keys, %2 what they do.</extracomment>
        <translation>&lt;b&gt;%1&lt;/b&gt;: %2</translation>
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
        <translation>Ход в клетку с этим номером, по порядку чтения</translation>
    </message>
    <message>
        <source>Keypad 1 … 9</source>
        <translation>Цифровой блок 1 … 9</translation>
    </message>
    <message>
        <source>Play the cell in the keypad&apos;s layout (7 8 9 on top)</source>
        <translation>Ход в клетку по расположению клавиш цифрового блока (7 8 9 сверху)</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Клавиши со стрелками</translation>
    </message>
    <message>
        <source>Move between the cells</source>
        <translation>Перемещение между клетками</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пробел</translation>
    </message>
    <message>
        <source>Play the cell that has the focus</source>
        <translation>Ход в клетку, на которой находится фокус</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Move through the controls</source>
        <translation>Перемещение между элементами управления</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A level and what the computer does at it: &quot;Level 1: takes the first free cell, …&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Easy</source>
        <extracomment>Above the level slider&apos;s low end, 23 pixels wide: a word of at most five or six letters. It also names level 0, &quot;Level 0, Easy&quot;.</extracomment>
        <translation>Легко</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>Above the level slider&apos;s high end, 23 pixels wide: a word of at most five or six letters. It also names level 3, &quot;Level 3, Hard&quot;.</extracomment>
        <translation>Трудно</translation>
    </message>
    <message>
        <source>Level %1, %2</source>
        <extracomment>A level at an end of the slider: %1 its number, %2 the word at that end (&quot;Easy&quot;, &quot;Hard&quot;).</extracomment>
        <translation>Уровень %1 («%2»)</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Уровень %1</translation>
    </message>
    <message>
        <source>takes the centre, then plays along rows and columns; stronger than level 1, weaker than levels 2 and 3</source>
        <translation>занимает центр, затем играет вдоль строк и столбцов; сильнее уровня 1, слабее уровней 2 и 3</translation>
    </message>
    <message>
        <source>takes the first free cell, reading from the top left; the weakest level</source>
        <translation>занимает первую свободную клетку, считая от левого верхнего угла; самый слабый уровень</translation>
    </message>
    <message>
        <source>blocks your lines, and takes a corner when it holds the centre; stronger than levels 0 and 1</source>
        <translation>перекрывает ваши линии и занимает угол, если центр у него; сильнее уровней 0 и 1</translation>
    </message>
    <message>
        <source>completes its own lines, then blocks yours; the strongest level</source>
        <translation>завершает свои линии, затем перекрывает ваши; самый сильный уровень</translation>
    </message>
</context>
<context>
    <name>Log</name>
    <message>
        <source>Analyse: %1</source>
        <extracomment>The computer&apos;s log; %1 is the board read as one number.</extracomment>
        <translation>Анализ: %1</translation>
    </message>
    <message>
        <source>Anylse: %1</source>
        <extracomment>The computer&apos;s log; %1 is the board read as one number.</extracomment>
        <translation>Анализ: %1</translation>
    </message>
    <message>
        <source>Building Field...</source>
        <translation>Построение поля…</translation>
    </message>
    <message>
        <source>Low Lewel Choice: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Выбор низкого уровня: %1-%2</translation>
    </message>
    <message>
        <source>Check &quot;Nonsenese&quot; stragety: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Проверка стратегии «Бессмыслица»: %1-%2</translation>
    </message>
    <message>
        <source>~ Starting Specialstragety ~</source>
        <translation>~ Запуск специальной стратегии ~</translation>
    </message>
    <message>
        <source>Specialstragety playable in %1 %2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Специальная стратегия возможна в клетке %1 %2</translation>
    </message>
    <message>
        <source>Specialstragety playable in%1 3</source>
        <extracomment>%1 is the row of a cell in the third column.</extracomment>
        <translation>Специальная стратегия возможна в клетке %1 3</translation>
    </message>
    <message>
        <source>~ Starting defence~</source>
        <translation>~ Запуск защиты ~</translation>
    </message>
    <message>
        <source>Checking Strategy %1 for leaks</source>
        <extracomment>%1 is a row of the board, which the log calls a strategy.</extracomment>
        <translation>Проверка стратегии %1 на бреши</translation>
    </message>
    <message>
        <source>Checking Row %1 for leaks</source>
        <extracomment>%1 is a column of the board, which the log calls a row.</extracomment>
        <translation>Проверка строки %1 на бреши</translation>
    </message>
    <message>
        <source>Leak in Row%1 found</source>
        <extracomment>%1 is the row or the column that was checked.</extracomment>
        <translation>Найдена брешь в строке %1</translation>
    </message>
    <message>
        <source>Checking Strategy 11-22-33 for leaks</source>
        <translation>Проверка стратегии 11-22-33 на бреши</translation>
    </message>
    <message>
        <source>Leak in Stragety 11-22-33 found!</source>
        <translation>Найдена брешь в стратегии 11-22-33!</translation>
    </message>
    <message>
        <source>Checking Strategy 13-22-33 for leaks</source>
        <translation>Проверка стратегии 13-22-33 на бреши</translation>
    </message>
    <message>
        <source>Possibility to defend in: %1</source>
        <extracomment>%1 is the free cell&apos;s place in its row or column.</extracomment>
        <translation>Защита возможна в позиции: %1</translation>
    </message>
    <message>
        <source>Possibility to defend in: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Защита возможна в клетке: %1-%2</translation>
    </message>
    <message>
        <source>~ No need of defence ~</source>
        <translation>~ Защита не нужна ~</translation>
    </message>
    <message>
        <source>~ Starting Cross strageties ~</source>
        <translation>~ Запуск стратегий «Крест» ~</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 13-22-31 inizialised:</source>
        <translation>Стратегия «Крест» 13-22-31 запущена:</translation>
    </message>
    <message>
        <source>Playing Stragety 13-22-31</source>
        <translation>Применяется стратегия 13-22-31</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 13-22-31 canceled!</source>
        <translation>Стратегия «Крест» 13-22-31 прервана!</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 31-13-13 inizialised:</source>
        <translation>Стратегия «Крест» 31-13-13 запущена:</translation>
    </message>
    <message>
        <source>Playing Stragety 31-13-13</source>
        <translation>Применяется стратегия 31-13-13</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 31-13-13 canceled</source>
        <translation>Стратегия «Крест» 31-13-13 прервана</translation>
    </message>
    <message>
        <source>Stragety 33-11-11 inizialised:</source>
        <translation>Стратегия 33-11-11 запущена:</translation>
    </message>
    <message>
        <source>Playing Stragety 11-22-33</source>
        <translation>Применяется стратегия 11-22-33</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 33-11-11 canceled</source>
        <translation>Стратегия «Крест» 33-11-11 прервана</translation>
    </message>
    <message>
        <source>Stragety 11-33-33 inizialised:</source>
        <translation>Стратегия 11-33-33 запущена:</translation>
    </message>
    <message>
        <source>Playing Stragety 11-33-33</source>
        <translation>Применяется стратегия 11-33-33</translation>
    </message>
    <message>
        <source>~ Cross-Stragety failed! ~</source>
        <translation>~ Стратегия «Крест» не удалась! ~</translation>
    </message>
    <message>
        <source>~ Starting stragety &quot;Horizontal&quot; ~</source>
        <translation>~ Запуск стратегии «По горизонтали» ~</translation>
    </message>
    <message>
        <source>Playing stragety &quot;Horizontal&quot; in %1</source>
        <extracomment>%1 is a row of the board.</extracomment>
        <translation>Применяется стратегия «По горизонтали» в строке %1</translation>
    </message>
    <message>
        <source>~ Stragety &quot;Horizontal&quot; failed ~</source>
        <translation>~ Стратегия «По горизонтали» не удалась ~</translation>
    </message>
    <message>
        <source>~ Begin stragety &quot;Vertical&quot; ~</source>
        <translation>~ Начало стратегии «По вертикали» ~</translation>
    </message>
    <message>
        <source>Playing Stragety &quot;Vertical&quot; in %1</source>
        <extracomment>%1 is a column of the board.</extracomment>
        <translation>Применяется стратегия «По вертикали» в столбце %1</translation>
    </message>
    <message>
        <source>~ Strategy &quot;Vertical&quot; failed ~</source>
        <translation>~ Стратегия «По вертикали» не удалась ~</translation>
    </message>
    <message>
        <source>Perfect play</source>
        <extracomment>A line of the computer&apos;s log while &quot;Never lose&quot; is on, in place of its strategies&apos; lines.</extracomment>
        <translation>Безупречная игра</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Fild is already occupied!</source>
        <extracomment>A click on a cell that already holds a mark.</extracomment>
        <translation>Эта клетка уже занята!</translation>
    </message>
    <message>
        <source>The game has ended!</source>
        <extracomment>A click on the board after the game has ended.</extracomment>
        <translation>Игра окончена!</translation>
    </message>
    <message>
        <source>A new game will be started!</source>
        <translation>Начинается новая игра!</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>Board</source>
        <translation>Игровое поле</translation>
    </message>
    <message>
        <source>Computer&apos;s log</source>
        <translation>Журнал компьютера</translation>
    </message>
    <message>
        <source>Computer&apos;s log, up and down</source>
        <translation>Журнал компьютера, вертикальная прокрутка</translation>
    </message>
    <message>
        <source>Computer&apos;s log, left and right</source>
        <translation>Журнал компьютера, горизонтальная прокрутка</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a free cell holds.</extracomment>
        <translation>пусто</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell of the board; %3 is its mark or &quot;empty&quot;.</extracomment>
        <translation>Строка %1, столбец %2: %3</translation>
    </message>
    <message>
        <source>Winning line</source>
        <translation>Выигрышная линия</translation>
    </message>
    <message>
        <source>No result yet</source>
        <translation>Результата пока нет</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <translation>Результат: %1</translation>
    </message>
    <message>
        <source>Next mark: %1</source>
        <translation>Следующий знак: %1</translation>
    </message>
    <message>
        <source>placed by the computer</source>
        <translation>поставлен компьютером</translation>
    </message>
    <message>
        <source>Winning line, %1</source>
        <translation>Выигрышная линия, %1</translation>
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
        <translation>Завершил свою линию: строка %1</translation>
    </message>
    <message>
        <source>Completed its own line: column %1</source>
        <translation>Завершил свою линию: столбец %1</translation>
    </message>
    <message>
        <source>Blocked your line in row %1 at column %2</source>
        <translation>Перекрыл вашу линию в строке %1, в столбце %2</translation>
    </message>
    <message>
        <source>Blocked your line in column %1 at row %2</source>
        <translation>Перекрыл вашу линию в столбце %1, в строке %2</translation>
    </message>
    <message>
        <source>Built on its own mark in column %1: %2</source>
        <translation>Продолжил линию от своего знака в столбце %1: %2</translation>
    </message>
    <message>
        <source>Started on row %1, which was empty: %2</source>
        <translation>Начал с пустой строки %1: %2</translation>
    </message>
    <message>
        <source>Built on its own mark in row %1: %2</source>
        <translation>Продолжил линию от своего знака в строке %1: %2</translation>
    </message>
    <message>
        <source>The board was full: it placed nothing</source>
        <translation>Поле было заполнено: ход не сделан</translation>
    </message>
    <message>
        <source>At level 1 it takes the first free cell: %1</source>
        <translation>На уровне 1 занимает первую свободную клетку: %1</translation>
    </message>
    <message>
        <source>Took the centre: it was free</source>
        <translation>Занял центр: он был свободен</translation>
    </message>
    <message>
        <source>Took the first free cell, %1: nothing else applied</source>
        <translation>Занял первую свободную клетку (%1): ничего другого не подошло</translation>
    </message>
    <message>
        <source>first free cell</source>
        <translation>первая свободная клетка</translation>
    </message>
    <message>
        <source>completion</source>
        <translation>завершение</translation>
    </message>
    <message>
        <source>defence</source>
        <translation>защита</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>центр</translation>
    </message>
    <message>
        <source>cross</source>
        <translation>крест</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>по горизонтали</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>по вертикали</translation>
    </message>
    <message>
        <source>last resort</source>
        <translation>последнее средство</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Kept the win</source>
        <translation>Победа сохранена</translation>
    </message>
    <message>
        <source>Kept the draw</source>
        <translation>Ничья сохранена</translation>
    </message>
    <message>
        <source>The game was already lost</source>
        <translation>Партия уже была проиграна</translation>
    </message>
    <message>
        <source>A mistake: after this the game can only be drawn; %1 would have kept the win</source>
        <translation>Ошибка: после этого возможна только ничья; победу сохранил бы ход в клетку (%1)</translation>
    </message>
    <message>
        <source>A mistake: after this you could force a win; %1 would have kept the win</source>
        <translation>Ошибка: после этого вы могли гарантированно выиграть; победу сохранил бы ход в клетку (%1)</translation>
    </message>
    <message>
        <source>A mistake: after this you could force a win; %1 would have held the draw</source>
        <translation>Ошибка: после этого вы могли гарантированно выиграть; ничью сохранил бы ход в клетку (%1)</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could force a win; %1 would have kept the win</source>
        <translation>Ошибка: после этого компьютер мог гарантированно выиграть; победу сохранил бы ход в клетку (%1)</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could force a win; %1 would have held the draw</source>
        <translation>Ошибка: после этого компьютер мог гарантированно выиграть; ничью сохранил бы ход в клетку (%1)</translation>
    </message>
    <message>
        <source>A mistake: after this %2 could force a win; %1 would have kept the win</source>
        <translation>Ошибка: после этого игрок %2 мог гарантированно выиграть; победу сохранил бы ход в клетку (%1)</translation>
    </message>
    <message>
        <source>A mistake: after this %2 could force a win; %1 would have held the draw</source>
        <translation>Ошибка: после этого игрок %2 мог гарантированно выиграть; ничью сохранил бы ход в клетку (%1)</translation>
    </message>
    <message>
        <source>Completed a line at %1 and won</source>
        <translation>Завершил линию и выиграл ходом в клетку (%1)</translation>
    </message>
    <message>
        <source>Perfect play: won at %1</source>
        <translation>Безупречная игра: выиграл ходом в клетку (%1)</translation>
    </message>
    <message>
        <source>Perfect play: kept the win</source>
        <translation>Безупречная игра: победа сохранена</translation>
    </message>
    <message>
        <source>Perfect play: held out as long as it could</source>
        <translation>Безупречная игра: держался так долго, как мог</translation>
    </message>
    <message>
        <source>Perfect play: kept the draw</source>
        <translation>Безупречная игра: ничья сохранена</translation>
    </message>
    <message>
        <source>perfect play</source>
        <translation>безупречная игра</translation>
    </message>
    <message>
        <source>Blocked your line on the diagonal from top left at %1</source>
        <translation>Перекрыл вашу линию на диагонали от левого верхнего угла ходом в клетку (%1)</translation>
    </message>
    <message>
        <source>Blocked your line on the diagonal from top right at %1</source>
        <translation>Перекрыл вашу линию на диагонали от правого верхнего угла ходом в клетку (%1)</translation>
    </message>
    <message>
        <source>Took the corner at %1: its opposite corner was free</source>
        <translation>Занял угол (%1): противоположный угол был свободен</translation>
    </message>
    <message>
        <source>Took the corner at %1</source>
        <translation>Занял угол (%1)</translation>
    </message>
    <message>
        <source>Took the corner at %1: it already held the opposite corner, at %2</source>
        <translation>Занял угол (%1): он уже занимал противоположный угол (%2)</translation>
    </message>
    <message>
        <source>A mistake: you could have won at once at %1, completing %2</source>
        <translation>Ошибка: вы могли сразу выиграть ходом в клетку (%1), завершив линию (%2)</translation>
    </message>
    <message>
        <source>A mistake: it could have won at once at %1, completing %2</source>
        <translation>Ошибка: компьютер мог сразу выиграть ходом в клетку (%1), завершив линию (%2)</translation>
    </message>
    <message>
        <source>A mistake: %3 could have won at once at %1, completing %2</source>
        <translation>Ошибка: игрок %3 мог сразу выиграть ходом в клетку (%1), завершив линию (%2)</translation>
    </message>
    <message>
        <source>A mistake: the computer threatened %1, and only %2 stopped it</source>
        <translation>Ошибка: компьютер угрожал завершить линию (%1), и помешать ему мог только ход в клетку (%2)</translation>
    </message>
    <message>
        <source>A mistake: you threatened %1, and only %2 stopped it</source>
        <translation>Ошибка: вы угрожали завершить линию (%1), и помешать вам мог только ход в клетку (%2)</translation>
    </message>
    <message>
        <source>A mistake: %3 threatened %1, and only %2 stopped it</source>
        <translation>Ошибка: игрок %3 угрожал завершить линию (%1), и помешать ему мог только ход в клетку (%2)</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Ошибка: после этого компьютер мог ходом в клетку (%1) построить две линии сразу — %2 и %3, а перекрыть можно только одну</translation>
    </message>
    <message>
        <source>A mistake: after this you could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Ошибка: после этого вы могли ходом в клетку (%1) построить две линии сразу — %2 и %3, а перекрыть можно только одну</translation>
    </message>
    <message>
        <source>A mistake: after this %4 could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Ошибка: после этого игрок %4 мог ходом в клетку (%1) построить две линии сразу — %2 и %3, а перекрыть можно только одну</translation>
    </message>
    <message>
        <source>Completed %1 and won</source>
        <translation>Завершил линию (%1) и выиграл</translation>
    </message>
    <message>
        <source>Made two lines at once, %1 and %2: only one can be blocked</source>
        <translation>Построил две линии сразу — %1 и %2: перекрыть можно только одну</translation>
    </message>
    <message>
        <source>Kept the draw: the only move that did</source>
        <translation>Ничья сохранена: только этот ход её сохранял</translation>
    </message>
    <message>
        <source>Result: a draw, the board full and no line complete</source>
        <translation>Результат: ничья — поле заполнено, и ни одна линия не завершена</translation>
    </message>
    <message>
        <source>Result: you won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Результат: вы выиграли — линия (%1) завершена в клетке (%2) после хода в клетку (%3), построившего две линии сразу</translation>
    </message>
    <message>
        <source>Result: you won, completing %1 at %2</source>
        <translation>Результат: вы выиграли — линия (%1) завершена в клетке (%2)</translation>
    </message>
    <message>
        <source>Result: the computer won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Результат: выиграл компьютер — линия (%1) завершена в клетке (%2) после хода в клетку (%3), построившего две линии сразу</translation>
    </message>
    <message>
        <source>Result: the computer won, completing %1 at %2</source>
        <translation>Результат: выиграл компьютер — линия (%1) завершена в клетке (%2)</translation>
    </message>
    <message>
        <source>Result: %4 won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Результат: выиграл игрок %4 — линия (%1) завершена в клетке (%2) после хода в клетку (%3), построившего две линии сразу</translation>
    </message>
    <message>
        <source>Result: %3 won, completing %1 at %2</source>
        <translation>Результат: выиграл игрок %3 — линия (%1) завершена в клетке (%2)</translation>
    </message>
    <message>
        <source>Set up two lines at once: once %1 is blocked at %2, a mark at %3 makes two</source>
        <translation>Подготовил две линии сразу: когда линию (%1) перекроют в клетке (%2), знак в клетке (%3) построит сразу две</translation>
    </message>
</context>
<context>
    <name>ReasoningWindow</name>
    <message>
        <source>Move %1: the computer played %2 in %3 at level %4, strategy: %5</source>
        <translation>Ход %1: компьютер поставил %2 в клетку (%3) на уровне %4, стратегия: %5</translation>
    </message>
    <message>
        <source>Move %1: you played %2 in %3</source>
        <translation>Ход %1: вы поставили %2 в клетку (%3)</translation>
    </message>
    <message>
        <source>Move %1: %2 played in %3</source>
        <translation>Ход %1: %2 в клетку (%3)</translation>
    </message>
    <message>
        <source>The game&apos;s first mistake</source>
        <translation>Первая ошибка партии</translation>
    </message>
    <message>
        <source>Computer&apos;s reasoning</source>
        <translation>Рассуждения компьютера</translation>
    </message>
    <message>
        <source>On each small board: the cell played is framed, the cells the computer weighed are shaded, and a better cell is drawn dashed.</source>
        <translation>На каждом маленьком поле сыгранная клетка обведена рамкой, клетки, которые рассматривал компьютер, затенены, а более удачная клетка обведена пунктиром.</translation>
    </message>
    <message>
        <source>Moves of this game</source>
        <translation>Ходы этой партии</translation>
    </message>
    <message>
        <source>Human VS Human: the computer does not play</source>
        <translation>Два игрока: компьютер не играет</translation>
    </message>
    <message>
        <source>Human VS CPU, the computer at level %1</source>
        <translation>Против компьютера на уровне %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1. The game&apos;s first mistake</source>
        <translation>%1. Первая ошибка партии</translation>
    </message>
    <message>
        <source>No moves yet in this game.</source>
        <translation>В этой партии ещё нет ходов.</translation>
    </message>
    <message>
        <source>No mistake so far: every move kept what the position held.</source>
        <translation>Пока ошибок нет: каждый ход сохранял то, что давала позиция.</translation>
    </message>
    <message>
        <source>The first mistake: move %1, %2 in %3.</source>
        <translation>Первая ошибка: ход %1, %2 в клетку (%3).</translation>
    </message>
    <message>
        <source>Human VS CPU, the computer playing perfectly: Never lose</source>
        <translation>Против компьютера, играющего безупречно («Никогда не проигрывать»)</translation>
    </message>
    <message>
        <source>Each card with the lines the computer wrote to its log for that move</source>
        <translation>Каждая карточка — со строками, которые компьютер записал в журнал при этом ходе</translation>
    </message>
    <message>
        <source>&amp;Show the log&apos;s lines</source>
        <translation>&amp;Показывать строки журнала</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>%1 has won</source>
        <extracomment>The result, in large letters under the board; %1 is the mark &quot;X&quot; or &quot;O&quot;.</extracomment>
        <translation>Выиграл %1</translation>
    </message>
    <message>
        <source>Nobody has won</source>
        <translation>Никто не выиграл</translation>
    </message>
    <message>
        <source>%1 has won!</source>
        <extracomment>The result between two people, in large letters under the board; %1 is the mark &quot;X&quot; or &quot;O&quot;.</extracomment>
        <translation>Выиграл %1!</translation>
    </message>
    <message>
        <source>Nobody has won!</source>
        <translation>Никто не выиграл!</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>Against the computer</source>
        <translation>Против компьютера</translation>
    </message>
    <message>
        <source>Between two people</source>
        <translation>Между двумя людьми</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Счёт</translation>
    </message>
    <message>
        <source>You won</source>
        <translation>Ваши победы</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Ничьи</translation>
    </message>
    <message>
        <source>The computer won</source>
        <translation>Победы компьютера</translation>
    </message>
    <message>
        <source>X won</source>
        <translation>Победы X</translation>
    </message>
    <message>
        <source>O won</source>
        <translation>Победы O</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Партии</translation>
    </message>
    <message>
        <source>Reset scores</source>
        <translation>Сбросить счёт</translation>
    </message>
    <message>
        <source>Never lose</source>
        <extracomment>The score&apos;s row of the games played while &quot;Never lose&quot; was on.</extracomment>
        <translation>Никогда не проигрывать</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A row of the score as a screen reader reads it: %1 the row (&quot;Level 3, Hard&quot;), %2 its first count (&quot;you won 1&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>you won %1</source>
        <extracomment>A count of the score, read aloud: &quot;you won 1&quot;.</extracomment>
        <translation>ваши победы %1</translation>
    </message>
    <message>
        <source>drawn %1</source>
        <extracomment>A count of the score, read aloud: &quot;drawn 0&quot;.</extracomment>
        <translation>ничьи %1</translation>
    </message>
    <message>
        <source>the computer won %1</source>
        <extracomment>A count of the score, read aloud: &quot;the computer won 0&quot;.</extracomment>
        <translation>победы компьютера %1</translation>
    </message>
    <message>
        <source>X won %1</source>
        <extracomment>A count of the score, read aloud: &quot;X won 1&quot;.</extracomment>
        <translation>победы X %1</translation>
    </message>
    <message>
        <source>O won %1</source>
        <extracomment>A count of the score, read aloud: &quot;O won 0&quot;.</extracomment>
        <translation>победы O %1</translation>
    </message>
    <message>
        <source>Set every count of the score back to 0? This cannot be undone.</source>
        <translation>Обнулить все значения счёта? Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>The score is reset: every count is 0.</source>
        <translation>Счёт сброшен: все значения равны 0.</translation>
    </message>
    <message>
        <source>&amp;Reset scores</source>
        <extracomment>The score dialog&apos;s button; &amp; marks its access letter.</extracomment>
        <translation>&amp;Сбросить счёт</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quoxel: cannot read the settings in %1; the game starts as new</source>
        <translation>quoxel: не удаётся прочитать настройки из %1; игра запускается с настройками по умолчанию</translation>
    </message>
    <message>
        <source>quoxel: the settings in %1 are not a regular file; the game starts as new and leaves it as it is</source>
        <translation>quoxel: настройки в %1 — не обычный файл; игра запускается с настройками по умолчанию и не изменяет его</translation>
    </message>
    <message>
        <source>quoxel: the settings in %1 are larger than the game ever writes; the game starts as new and leaves them as they are</source>
        <translation>quoxel: настройки в %1 больше, чем может записать игра; игра запускается с настройками по умолчанию и не изменяет их</translation>
    </message>
    <message>
        <source>quoxel: cannot keep the settings in %1 (%2); the change is not saved</source>
        <translation>quoxel: не удаётся сохранить настройки в %1 (%2); изменение не сохранено</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>row %1 column %2</source>
        <translation>строка %1, столбец %2</translation>
    </message>
    <message>
        <source>%1, row %2 column %3</source>
        <extracomment>A mark just written; %1 is &quot;X&quot; or &quot;O&quot;, %2 and %3 the cell&apos;s row and column.</extracomment>
        <translation>%1, строка %2, столбец %3</translation>
    </message>
    <message>
        <source>Computer: %1, row %2 column %3</source>
        <extracomment>The computer&apos;s reply; %1 is &quot;X&quot; or &quot;O&quot;, %2 and %3 the cell&apos;s row and column.</extracomment>
        <translation>Компьютер: %1, строка %2, столбец %3</translation>
    </message>
    <message>
        <source>diagonal from top left</source>
        <translation>диагональ от левого верхнего угла</translation>
    </message>
    <message>
        <source>diagonal from top right</source>
        <translation>диагональ от правого верхнего угла</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>строка %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>столбец %1</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <extracomment>%1 is the marks taken back: &quot;X, row 2 column 2; O, row 1 column 1&quot;.</extracomment>
        <translation>Отменено: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <extracomment>%1 is the marks put back: &quot;X, row 2 column 2; O, row 1 column 1&quot;.</extracomment>
        <translation>Повторено: %1</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Ничья</translation>
    </message>
    <message>
        <source>%1 wins: %2</source>
        <translation>Выиграл %1: %2</translation>
    </message>
    <message>
        <source>The computer wins: %1</source>
        <translation>Выиграл компьютер: %1</translation>
    </message>
    <message>
        <source>You win: %1</source>
        <translation>Вы выиграли: %1</translation>
    </message>
    <message>
        <source>%1 to play</source>
        <translation>Ходит %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>Row %1: %2, %3, %4</source>
        <translation>Строка %1: %2, %3, %4</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Подсказка: %1</translation>
    </message>
    <message>
        <source>Nothing has been said yet</source>
        <translation>Пока ничего не сказано</translation>
    </message>
    <message>
        <source>No hint: the game is over</source>
        <translation>Подсказки нет: игра окончена</translation>
    </message>
    <message>
        <source>No hint: the board is full</source>
        <translation>Подсказки нет: поле заполнено</translation>
    </message>
    <message>
        <source>Hint: %1. Played well from here, this wins</source>
        <extracomment>A hint where the side to move can force a win; %1 is the cell.</extracomment>
        <translation>Подсказка: %1. При верной игре дальше этот ход ведёт к победе</translation>
    </message>
    <message>
        <source>Hint: %1. The game is lost against best play; this holds out longest</source>
        <extracomment>A hint where best play by the other side wins whatever is played; %1 is the cell.</extracomment>
        <translation>Подсказка: %1. При лучшей игре соперника партия проиграна; этот ход позволит продержаться дольше всего</translation>
    </message>
    <message>
        <source>%1: on</source>
        <extracomment>%1 is an option of the menu, just ticked: &quot;Never lose: on&quot;.</extracomment>
        <translation>%1: включено</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>%1 is an option of the menu, just unticked: &quot;Never lose: off&quot;.</extracomment>
        <translation>%1: выключено</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Your settings and score cannot be kept: %1. The game goes on, and tries again at each change.</source>
        <translation>Не удаётся сохранить ваши настройки и счёт: %1. Игра продолжается и будет пытаться снова при каждом изменении.</translation>
    </message>
    <message>
        <source>Your settings and score are kept again.</source>
        <translation>Ваши настройки и счёт снова сохраняются.</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>Right-click or press the Menu key for the menu</source>
        <translation>Щёлкните правой кнопкой мыши или нажмите клавишу Menu, чтобы открыть меню</translation>
    </message>
    <message>
        <source>Two people take turns at this window</source>
        <translation>Два человека ходят по очереди в этом окне</translation>
    </message>
    <message>
        <source>You play against the computer</source>
        <translation>Вы играете против компьютера</translation>
    </message>
    <message>
        <source>The computer makes the first move of every new game; a change starts a new game</source>
        <translation>Компьютер делает первый ход в каждой новой игре; переключение начинает новую игру</translation>
    </message>
    <message>
        <source>Start a new game; Undo brings this one back</source>
        <translation>Начать новую игру; «Отменить» вернёт текущую</translation>
    </message>
    <message>
        <source>The computer&apos;s reasoning in this game, line by line</source>
        <translation>Рассуждения компьютера в этой партии, строка за строкой</translation>
    </message>
    <message>
        <source>The mark the next move writes</source>
        <translation>Знак, который поставит следующий ход</translation>
    </message>
    <message>
        <source>The level does not apply while &quot;Never lose&quot; is on: the computer plays perfectly</source>
        <translation>Уровень не действует, пока включено «Никогда не проигрывать»: компьютер играет безупречно</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Spiel</source>
        <extracomment>The title of the group of options beside the board (the English text is German for &quot;game&quot;).</extracomment>
        <translation>Игра</translation>
    </message>
    <message>
        <source>Human VS Human</source>
        <extracomment>A radio button 121 pixels wide, its circle included.</extracomment>
        <translation>Два игрока</translation>
    </message>
    <message>
        <source>Human VS CPU</source>
        <extracomment>A radio button 97 pixels wide, its circle included.</extracomment>
        <translation>Против компьютера</translation>
    </message>
    <message>
        <source>CPU starts</source>
        <extracomment>A check box 89 pixels wide, its box included: the computer makes the first move of every game.</extracomment>
        <translation>Ходить вторым</translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>Above the computer&apos;s level slider, 29 pixels wide.</extracomment>
        <translation>Уровень:</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>The button that starts a new game.</extracomment>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Next:</source>
        <extracomment>In large letters before the mark that is played next, 80 pixels wide: a short word.</extracomment>
        <translation>Ход:</translation>
    </message>
</context>
</TS>
