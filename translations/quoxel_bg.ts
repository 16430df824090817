<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg" sourcelanguage="en">
<context>
    <name>Actions</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Клавишни комбинации</translation>
    </message>
    <message>
        <source>About Quoxel</source>
        <translation>Относно Quoxel</translation>
    </message>
    <message>
        <source>Noughts and crosses against a friend or the computer.</source>
        <translation>Морски шах с приятел или срещу компютъра.</translation>
    </message>
    <message>
        <source>MIT licence. Copyright (c) 2026 The Quoxel developers.</source>
        <translation>Лиценз MIT. Copyright (c) 2026 разработчиците на Quoxel.</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Нова игра</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отмяна</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>По&amp;дсказка</translation>
    </message>
    <message>
        <source>Read the &amp;board</source>
        <translation>Прочи&amp;тане на полето</translation>
    </message>
    <message>
        <source>Sa&amp;y that again</source>
        <translation>Из&amp;говаряне отново</translation>
    </message>
    <message>
        <source>&amp;Computer&apos;s reasoning</source>
        <translation>&amp;Разсъжденията на компютъра</translation>
    </message>
    <message>
        <source>Show the computer&apos;s &amp;last move</source>
        <translation>Показване на последния &amp;ход на компютъра</translation>
    </message>
    <message>
        <source>&amp;Pause before the computer replies</source>
        <translation>Па&amp;уза преди отговора на компютъра</translation>
    </message>
    <message>
        <source>Ne&amp;ver lose</source>
        <translation>&amp;Без загуби</translation>
    </message>
    <message>
        <source>&amp;Score</source>
        <translation>Резулт&amp;ати</translation>
    </message>
    <message>
        <source>Re&amp;member my settings</source>
        <translation>&amp;Запомняне на настройките</translation>
    </message>
    <message>
        <source>Ho&amp;w to play</source>
        <translation>&amp;Как се играе</translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation>К&amp;лавишни комбинации</translation>
    </message>
    <message>
        <source>&amp;About Quoxel</source>
        <translation>Отно&amp;сно Quoxel</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Изход</translation>
    </message>
    <message>
        <source>Open this window&apos;s menu</source>
        <translation>Отваряне на менюто на този прозорец</translation>
    </message>
    <message>
        <source>R&amp;edo</source>
        <translation>&amp;Повторение</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Widget style: Fusion, Windows, ...</source>
        <translation>Стил на елементите за управление: Fusion, Windows, …</translation>
    </message>
    <message>
        <source>A Qt style sheet for the window.</source>
        <translation>Лист със стилове на Qt за прозореца.</translation>
    </message>
    <message>
        <source>Print how many widgets were left at exit.</source>
        <translation>Извеждане при изход на броя останали графични елементи.</translation>
    </message>
    <message>
        <source>Noughts and crosses against a friend or the computer.</source>
        <translation>Морски шах с приятел или срещу компютъра.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Неочакван аргумент „%1“.</translation>
    </message>
    <message>
        <source>quoxel: %1 Try &apos;quoxel --help&apos;.</source>
        <translation>quoxel: %1 Вижте „quoxel --help“.</translation>
    </message>
    <message>
        <source>the platform %1 with no display (DISPLAY is not set)</source>
        <extracomment>A platform tried, put after &quot;with&quot; in &quot;quoxel: cannot open a window with %1&quot;.</extracomment>
        <translation>с платформата %1 без дисплей (променливата DISPLAY не е зададена)</translation>
    </message>
    <message>
        <source>the platform %1 on the display %2</source>
        <extracomment>A platform tried, %2 the display&apos;s name (&quot;:0&quot;, &quot;wayland-0&quot;).</extracomment>
        <translation>с платформата %1 на дисплея %2</translation>
    </message>
    <message>
        <source>the platform %1</source>
        <translation>с платформата %1</translation>
    </message>
    <message>
        <source>%1, nor with %2</source>
        <extracomment>Two or more platforms tried: %1 those before (itself this text where three were tried), %2 the next one.</extracomment>
        <translation>нито %1, нито %2</translation>
    </message>
    <message>
        <source>quoxel: cannot open a window with %1</source>
        <translation>quoxel: не може да се отвори прозорец %1</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a scale factor from 0.1 to 10; ignored</source>
        <translation>quoxel: %1=%2 не е коефициент на мащабиране от 0,1 до 10; стойността се пренебрегва</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a list of scale factors from 0.1 to 10; ignored</source>
        <translation>quoxel: %1=%2 не е списък с коефициенти на мащабиране от 0,1 до 10; стойността се пренебрегва</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a DPI from 10 to 960; ignored</source>
        <translation>quoxel: %1=%2 не е стойност за DPI от 10 до 960; стойността се пренебрегва</translation>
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
        <translation>Играта</translation>
    </message>
    <message>
        <source>Two sides write X and O on the board in turn. The first to fill a row, a column or a diagonal with its mark wins; a full board without such a line is a draw, &quot;Nobody has won&quot;.</source>
        <translation>Двете страни поставят поред X и O на полето. Печели тази, която първа запълни със своя знак ред, колона или диагонал; пълно поле без такава линия е реми — „Никой не спечели“.</translation>
    </message>
    <message>
        <source>Click a free cell, or press its digit (1 to 9 in reading order, the keypad as it is laid out), to write the mark shown after &quot;Next:&quot;. A taken cell, or a click once the game is over, is answered by a message and changes nothing.</source>
        <translation>Щракнете върху свободна клетка или натиснете нейната цифра (от 1 до 9 в посоката на четене, а на цифровия блок — според разположението на клавишите), за да поставите знака, показан след „Ход:“. При щракване върху заета клетка или след края на играта се показва съобщение и нищо не се променя.</translation>
    </message>
    <message>
        <source>Against the computer or a friend</source>
        <translation>Срещу компютъра или с приятел</translation>
    </message>
    <message>
        <source>&quot;Human VS CPU&quot;, the mode at start: you play against the computer, which answers each of your moves at once. &quot;Human VS Human&quot;: two people take turns at this window. The mode can change in the middle of a game; the board stays.</source>
        <translation>„Срещу компютъра“ — режимът при стартиране: компютърът веднага отговаря на всеки ваш ход. „Двама играчи“: двама души играят поред в този прозорец. Режимът може да се смени по средата на играта; полето остава.</translation>
    </message>
    <message>
        <source>The levels</source>
        <translation>Нивата</translation>
    </message>
    <message>
        <source>The slider sets how the computer plays, from &quot;Easy&quot; (level 0) to &quot;Hard&quot; (level 3, the level at start):</source>
        <translation>Плъзгачът определя как играе компютърът — от „Лесно“ (ниво 0) до „Трудно“ (ниво 3, нивото при стартиране):</translation>
    </message>
    <message>
        <source>Who starts, and with which mark</source>
        <translation>Кой започва и с какъв знак</translation>
    </message>
    <message>
        <source>&quot;Reset&quot;, or %1, starts a new game. It opens with the mark the last game ended on, so the next game may start with O rather than X: the mark after &quot;Next:&quot; is the one the first move writes.</source>
        <translation>„Отначало“ или %1 започва нова игра. Тя започва със знака, с който е завършила предишната игра, така че следващата игра може да започне с O вместо с X: знакът след „Ход:“ е този, който ще постави първият ход.</translation>
    </message>
    <message>
        <source>When &quot;CPU starts&quot; is ticked, the computer makes the first move of every new game. Ticking or unticking it starts a new game.</source>
        <translation>Когато е отметнато „Ходите втори“, компютърът прави първия ход във всяка нова игра. Поставянето или махането на отметката започва нова игра.</translation>
    </message>
    <message>
        <source>The log and the computer&apos;s reasoning</source>
        <translation>Дневникът и разсъжденията на компютъра</translation>
    </message>
    <message>
        <source>The box at the bottom is the computer&apos;s log: as it moves, it lists the strategies it tries, drops or plays, in its own words, and a last line &quot;Anylse:&quot; or &quot;Analyse:&quot; with the board read as a number.</source>
        <translation>Областта най-долу е дневникът на компютъра: докато прави ход, той изброява със свои думи стратегиите, които опитва, изоставя или прилага, а последният ред е „Анализ:“ с полето, записано като число.</translation>
    </message>
    <message>
        <source>The log names a cell by two digits, its row and then its column: &quot;13&quot; is row 1, column 3. Its defence lines check the rows as &quot;Strategy 1&quot; to &quot;Strategy 3&quot; and the columns as &quot;Row 1&quot; to &quot;Row 3&quot;, so &quot;Leak in Row2 found&quot; may mean row 2 or column 2; the reasoning window says which, in plain words.</source>
        <translation>Дневникът означава клетката с две цифри — първо реда, после колоната: „13“ е ред 1, колона 3. Записите му за защитата проверяват редовете като „стратегия 1“ до „стратегия 3“, а колоните — като „ред 1“ до „ред 3“, така че „Открита е пролука в ред 2“ може да означава ред 2 или колона 2; прозорецът с разсъжденията казва с прости думи кое от двете.</translation>
    </message>
    <message>
        <source>&quot;Computer&apos;s reasoning&quot; (%1) tells the game in a window of its own, move by move: the level and the strategy of each of the computer&apos;s marks, the cells it weighed, and whether each move, yours too, kept the win or the draw, with the idea behind it: a win missed, a threat not blocked, two lines at once made or allowed, the only move that held the draw. Its last card tells how the game ended.</source>
        <translation>„Разсъжденията на компютъра“ (%1) разказват играта ход по ход в отделен прозорец: нивото и стратегията на всеки знак на компютъра, клетките, които е обмислял, и дали всеки ход, включително вашият, е запазил победата или ремито, с идеята зад него: пропусната победа, неблокирана заплаха, две линии наведнъж — създадени или допуснати, единственият ход, който е удържал ремито. Последната карта казва как е завършила играта.</translation>
    </message>
    <message>
        <source>Help while you play</source>
        <translation>Помощ по време на игра</translation>
    </message>
    <message>
        <source>%1 gives a hint: the focus moves to the best cell for the side to move, which is ringed until the next move, and a note at the cell names it, with what best play holds from there when it is a win or a loss.</source>
        <translation>%1 дава подсказка: фокусът отива на най-добрата клетка за страната, която е на ход; клетката остава оградена до следващия ход, а надпис до нея я назовава и, ако при най-добра игра оттам следва победа или загуба, казва и това.</translation>
    </message>
    <message>
        <source>%1 undoes: against the computer your move and its reply, between people one mark; after a new game it brings the last game back whole. %2 redoes.</source>
        <translation>%1 отменя: при игра срещу компютъра — вашия ход и неговия отговор, между двама души — един знак; след нова игра връща цялата предишна игра. %2 повтаря отмененото.</translation>
    </message>
    <message>
        <source>&quot;Score&quot; (%1) shows the wins, draws and losses against the computer at each level, and the games between two people.</source>
        <translation>„Резултати“ (%1) показват победите, ремитата и загубите срещу компютъра на всяко ниво, както и игрите между двама души.</translation>
    </message>
    <message>
        <source>&quot;Never lose&quot;, in the menu, has the computer play perfectly, so that it never loses: a partner to learn against. The level slider is set aside while it is on, and its games count in a row of their own in the score.</source>
        <translation>„Без загуби“ в менюто кара компютъра да играе безупречно, така че никога да не губи: партньор, срещу когото да се учите. Докато е включено, плъзгачът за ниво не действа, а игрите се броят в отделен ред на резултатите.</translation>
    </message>
    <message>
        <source>%1 reads the whole board row by row, and %2 says the last announcement again, to a screen reader and as a note over the board.</source>
        <translation>%1 прочита цялото поле ред по ред, а %2 изговаря отново последното съобщение — за екранния четец и като надпис над полето.</translation>
    </message>
    <message>
        <source>The menu</source>
        <translation>Менюто</translation>
    </message>
    <message>
        <source>Right-click anywhere in the window but the log, or press the Menu key or %1, for the window&apos;s menu: a new game, undo and redo, the hint, the computer&apos;s reasoning, the options, the score, this help and the list of keys.</source>
        <translation>Щракнете с десния бутон където и да е в прозореца освен върху дневника или натиснете клавиша Menu или %1, за да отворите менюто на прозореца: нова игра, отмяна и повторение, подсказка, разсъжденията на компютъра, настройките, резултатите, тази помощ и списъкът с клавиши.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;: %2</source>
        <extracomment>A line of How to play&apos;s list of keys: %1 the keys, %2 what they do.</extracomment>
        <translation>&lt;b&gt;%1&lt;/b&gt;: %2</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Как се играе</translation>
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
        <translation>Ход в клетката с този номер, в посоката на четене</translation>
    </message>
    <message>
        <source>Keypad 1 … 9</source>
        <translation>Цифров блок 1 … 9</translation>
    </message>
    <message>
        <source>Play the cell in the keypad&apos;s layout (7 8 9 on top)</source>
        <translation>Ход в клетката според разположението на цифровия блок (7 8 9 горе)</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Клавиши със стрелки</translation>
    </message>
    <message>
        <source>Move between the cells</source>
        <translation>Придвижване между клетките</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>Play the cell that has the focus</source>
        <translation>Ход в клетката, която е на фокус</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Move through the controls</source>
        <translation>Придвижване между елементите за управление</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Easy</source>
        <extracomment>Above the level slider&apos;s low end, 23 pixels wide: a word of at most five or six letters. It also names level 0, &quot;Level 0, Easy&quot;.</extracomment>
        <translation>Лесно</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>Above the level slider&apos;s high end, 23 pixels wide: a word of at most five or six letters. It also names level 3, &quot;Level 3, Hard&quot;.</extracomment>
        <translation>Трудно</translation>
    </message>
    <message>
        <source>Level %1, %2</source>
        <extracomment>A level at an end of the slider: %1 its number, %2 the word at that end (&quot;Easy&quot;, &quot;Hard&quot;).</extracomment>
        <translation>Ниво %1 („%2“)</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Ниво %1</translation>
    </message>
    <message>
        <source>takes the centre, then plays along rows and columns; stronger than level 1, weaker than levels 2 and 3</source>
        <translation>заема центъра, после играе по редовете и колоните; по-силно от ниво 1, по-слабо от нива 2 и 3</translation>
    </message>
    <message>
        <source>takes the first free cell, reading from the top left; the weakest level</source>
        <translation>заема първата свободна клетка, като брои от горния ляв ъгъл; най-слабото ниво</translation>
    </message>
    <message>
        <source>blocks your lines, and takes a corner when it holds the centre; stronger than levels 0 and 1</source>
        <translation>блокира вашите линии и заема ъгъл, когато държи центъра; по-силно от нива 0 и 1</translation>
    </message>
    <message>
        <source>completes its own lines, then blocks yours; the strongest level</source>
        <translation>завършва собствените си линии, после блокира вашите; най-силното ниво</translation>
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
        <translation>Анализ: %1</translation>
    </message>
    <message>
        <source>Anylse: %1</source>
        <extracomment>The computer&apos;s log; %1 is the board read as one number.</extracomment>
        <translation>Анализ: %1</translation>
    </message>
    <message>
        <source>Building Field...</source>
        <translation>Изграждане на полето…</translation>
    </message>
    <message>
        <source>Perfect play</source>
        <extracomment>A line of the computer&apos;s log while &quot;Never lose&quot; is on, in place of its strategies&apos; lines.</extracomment>
        <translation>Безупречна игра</translation>
    </message>
    <message>
        <source>Low Lewel Choice: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Избор на ниско ниво: %1-%2</translation>
    </message>
    <message>
        <source>Check &quot;Nonsenese&quot; stragety: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Проверка на стратегия „Безсмислица“: %1-%2</translation>
    </message>
    <message>
        <source>~ Starting Specialstragety ~</source>
        <translation>~ Стартиране на специалната стратегия ~</translation>
    </message>
    <message>
        <source>Specialstragety playable in %1 %2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Специалната стратегия е възможна в клетка %1 %2</translation>
    </message>
    <message>
        <source>Specialstragety playable in%1 3</source>
        <extracomment>%1 is the row of a cell in the third column.</extracomment>
        <translation>Специалната стратегия е възможна в клетка %1 3</translation>
    </message>
    <message>
        <source>~ Starting defence~</source>
        <translation>~ Стартиране на защитата ~</translation>
    </message>
    <message>
        <source>Checking Strategy %1 for leaks</source>
        <extracomment>%1 is a row of the board, which the log calls a strategy.</extracomment>
        <translation>Проверка на стратегия %1 за пролуки</translation>
    </message>
    <message>
        <source>Checking Row %1 for leaks</source>
        <extracomment>%1 is a column of the board, which the log calls a row.</extracomment>
        <translation>Проверка на ред %1 за пролуки</translation>
    </message>
    <message>
        <source>Leak in Row%1 found</source>
        <extracomment>%1 is the row or the column that was checked.</extracomment>
        <translation>Открита е пролука в ред %1</translation>
    </message>
    <message>
        <source>Checking Strategy 11-22-33 for leaks</source>
        <translation>Проверка на стратегия 11-22-33 за пролуки</translation>
    </message>
    <message>
        <source>Leak in Stragety 11-22-33 found!</source>
        <translation>Открита е пролука в стратегия 11-22-33!</translation>
    </message>
    <message>
        <source>Checking Strategy 13-22-33 for leaks</source>
        <translation>Проверка на стратегия 13-22-33 за пролуки</translation>
    </message>
    <message>
        <source>Possibility to defend in: %1</source>
        <extracomment>%1 is the free cell&apos;s place in its row or column.</extracomment>
        <translation>Възможна защита в позиция: %1</translation>
    </message>
    <message>
        <source>Possibility to defend in: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Възможна защита в клетка: %1-%2</translation>
    </message>
    <message>
        <source>~ No need of defence ~</source>
        <translation>~ Няма нужда от защита ~</translation>
    </message>
    <message>
        <source>~ Starting Cross strageties ~</source>
        <translation>~ Стартиране на стратегиите „Кръст“ ~</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 13-22-31 inizialised:</source>
        <translation>Стратегия „Кръст“ 13-22-31 е стартирана:</translation>
    </message>
    <message>
        <source>Playing Stragety 13-22-31</source>
        <translation>Прилага се стратегия 13-22-31</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 13-22-31 canceled!</source>
        <translation>Стратегия „Кръст“ 13-22-31 е прекратена!</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 31-13-13 inizialised:</source>
        <translation>Стратегия „Кръст“ 31-13-13 е стартирана:</translation>
    </message>
    <message>
        <source>Playing Stragety 31-13-13</source>
        <translation>Прилага се стратегия 31-13-13</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 31-13-13 canceled</source>
        <translation>Стратегия „Кръст“ 31-13-13 е прекратена</translation>
    </message>
    <message>
        <source>Stragety 33-11-11 inizialised:</source>
        <translation>Стратегия 33-11-11 е стартирана:</translation>
    </message>
    <message>
        <source>Playing Stragety 11-22-33</source>
        <translation>Прилага се стратегия 11-22-33</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 33-11-11 canceled</source>
        <translation>Стратегия „Кръст“ 33-11-11 е прекратена</translation>
    </message>
    <message>
        <source>Stragety 11-33-33 inizialised:</source>
        <translation>Стратегия 11-33-33 е стартирана:</translation>
    </message>
    <message>
        <source>Playing Stragety 11-33-33</source>
        <translation>Прилага се стратегия 11-33-33</translation>
    </message>
    <message>
        <source>~ Cross-Stragety failed! ~</source>
        <translation>~ Стратегията „Кръст“ се провали! ~</translation>
    </message>
    <message>
        <source>~ Starting stragety &quot;Horizontal&quot; ~</source>
        <translation>~ Стартиране на стратегия „Хоризонтала“ ~</translation>
    </message>
    <message>
        <source>Playing stragety &quot;Horizontal&quot; in %1</source>
        <extracomment>%1 is a row of the board.</extracomment>
        <translation>Прилага се стратегия „Хоризонтала“ в ред %1</translation>
    </message>
    <message>
        <source>~ Stragety &quot;Horizontal&quot; failed ~</source>
        <translation>~ Стратегията „Хоризонтала“ се провали ~</translation>
    </message>
    <message>
        <source>~ Begin stragety &quot;Vertical&quot; ~</source>
        <translation>~ Начало на стратегия „Вертикала“ ~</translation>
    </message>
    <message>
        <source>Playing Stragety &quot;Vertical&quot; in %1</source>
        <extracomment>%1 is a column of the board.</extracomment>
        <translation>Прилага се стратегия „Вертикала“ в колона %1</translation>
    </message>
    <message>
        <source>~ Strategy &quot;Vertical&quot; failed ~</source>
        <translation>~ Стратегията „Вертикала“ се провали ~</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Fild is already occupied!</source>
        <extracomment>A click on a cell that already holds a mark.</extracomment>
        <translation>Клетката вече е заета!</translation>
    </message>
    <message>
        <source>The game has ended!</source>
        <extracomment>A click on the board after the game has ended.</extracomment>
        <translation>Играта приключи!</translation>
    </message>
    <message>
        <source>A new game will be started!</source>
        <translation>Започва нова игра!</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>Board</source>
        <translation>Игрално поле</translation>
    </message>
    <message>
        <source>Computer&apos;s log</source>
        <translation>Дневник на компютъра</translation>
    </message>
    <message>
        <source>Computer&apos;s log, up and down</source>
        <translation>Дневник на компютъра, вертикално превъртане</translation>
    </message>
    <message>
        <source>Computer&apos;s log, left and right</source>
        <translation>Дневник на компютъра, хоризонтално превъртане</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a free cell holds.</extracomment>
        <translation>празно</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell of the board; %3 is its mark or &quot;empty&quot;.</extracomment>
        <translation>Ред %1, колона %2: %3</translation>
    </message>
    <message>
        <source>placed by the computer</source>
        <translation>поставен от компютъра</translation>
    </message>
    <message>
        <source>Winning line, %1</source>
        <translation>Печеливша линия, %1</translation>
    </message>
    <message>
        <source>Winning line</source>
        <translation>Печеливша линия</translation>
    </message>
    <message>
        <source>No result yet</source>
        <translation>Все още няма резултат</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <translation>Резултат: %1</translation>
    </message>
    <message>
        <source>Next mark: %1</source>
        <translation>Следващ знак: %1</translation>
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
        <translation>Завърши своя линия: ред %1</translation>
    </message>
    <message>
        <source>Completed its own line: column %1</source>
        <translation>Завърши своя линия: колона %1</translation>
    </message>
    <message>
        <source>Completed a line at %1 and won</source>
        <translation>Завърши линия с ход в %1 и спечели</translation>
    </message>
    <message>
        <source>Blocked your line in row %1 at column %2</source>
        <translation>Блокира вашата линия в ред %1, в колона %2</translation>
    </message>
    <message>
        <source>Blocked your line in column %1 at row %2</source>
        <translation>Блокира вашата линия в колона %1, в ред %2</translation>
    </message>
    <message>
        <source>Blocked your line on the diagonal from top left at %1</source>
        <translation>Блокира вашата линия по диагонала от горния ляв ъгъл с ход в %1</translation>
    </message>
    <message>
        <source>Blocked your line on the diagonal from top right at %1</source>
        <translation>Блокира вашата линия по диагонала от горния десен ъгъл с ход в %1</translation>
    </message>
    <message>
        <source>Took the corner at %1: its opposite corner was free</source>
        <translation>Зае ъгъла в %1: срещуположният ъгъл беше свободен</translation>
    </message>
    <message>
        <source>Took the corner at %1</source>
        <translation>Зае ъгъла в %1</translation>
    </message>
    <message>
        <source>Took the corner at %1: it already held the opposite corner, at %2</source>
        <translation>Зае ъгъла в %1: вече държеше срещуположния ъгъл, в %2</translation>
    </message>
    <message>
        <source>Started on row %1, which was empty: %2</source>
        <translation>Започна от празния ред %1: %2</translation>
    </message>
    <message>
        <source>Built on its own mark in column %1: %2</source>
        <translation>Продължи от своя знак в колона %1: %2</translation>
    </message>
    <message>
        <source>Built on its own mark in row %1: %2</source>
        <translation>Продължи от своя знак в ред %1: %2</translation>
    </message>
    <message>
        <source>Perfect play: won at %1</source>
        <translation>Безупречна игра: спечели с ход в %1</translation>
    </message>
    <message>
        <source>Perfect play: kept the win</source>
        <translation>Безупречна игра: победата е запазена</translation>
    </message>
    <message>
        <source>Perfect play: held out as long as it could</source>
        <translation>Безупречна игра: удържа възможно най-дълго</translation>
    </message>
    <message>
        <source>Perfect play: kept the draw</source>
        <translation>Безупречна игра: ремито е запазено</translation>
    </message>
    <message>
        <source>The board was full: it placed nothing</source>
        <translation>Полето беше пълно: не постави нищо</translation>
    </message>
    <message>
        <source>At level 1 it takes the first free cell: %1</source>
        <translation>На ниво 1 заема първата свободна клетка: %1</translation>
    </message>
    <message>
        <source>Took the centre: it was free</source>
        <translation>Зае центъра: беше свободен</translation>
    </message>
    <message>
        <source>Took the first free cell, %1: nothing else applied</source>
        <translation>Зае първата свободна клетка (%1): нищо друго не подхождаше</translation>
    </message>
    <message>
        <source>first free cell</source>
        <translation>първа свободна клетка</translation>
    </message>
    <message>
        <source>completion</source>
        <translation>завършване</translation>
    </message>
    <message>
        <source>defence</source>
        <translation>защита</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>център</translation>
    </message>
    <message>
        <source>cross</source>
        <translation>кръст</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>хоризонтала</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>вертикала</translation>
    </message>
    <message>
        <source>last resort</source>
        <translation>крайна мярка</translation>
    </message>
    <message>
        <source>perfect play</source>
        <translation>безупречна игра</translation>
    </message>
    <message>
        <source>none</source>
        <translation>няма</translation>
    </message>
    <message>
        <source>A mistake: you could have won at once at %1, completing %2</source>
        <translation>Грешка: можехте да спечелите веднага с ход в %1, като завършите %2</translation>
    </message>
    <message>
        <source>A mistake: it could have won at once at %1, completing %2</source>
        <translation>Грешка: компютърът можеше да спечели веднага с ход в %1, като завърши %2</translation>
    </message>
    <message>
        <source>A mistake: %3 could have won at once at %1, completing %2</source>
        <translation>Грешка: %3 можеше да спечели веднага с ход в %1, като завърши %2</translation>
    </message>
    <message>
        <source>A mistake: the computer threatened %1, and only %2 stopped it</source>
        <translation>Грешка: компютърът заплашваше да завърши %1 и само ход в %2 можеше да го спре</translation>
    </message>
    <message>
        <source>A mistake: you threatened %1, and only %2 stopped it</source>
        <translation>Грешка: заплашвахте да завършите %1 и само ход в %2 можеше да ви спре</translation>
    </message>
    <message>
        <source>A mistake: %3 threatened %1, and only %2 stopped it</source>
        <translation>Грешка: %3 заплашваше да завърши %1 и само ход в %2 можеше да го спре</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Грешка: след това компютърът можеше с ход в %1 да направи две линии наведнъж — %2 и %3, а може да се блокира само едната</translation>
    </message>
    <message>
        <source>A mistake: after this you could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Грешка: след това можехте с ход в %1 да направите две линии наведнъж — %2 и %3, а може да се блокира само едната</translation>
    </message>
    <message>
        <source>A mistake: after this %4 could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Грешка: след това %4 можеше с ход в %1 да направи две линии наведнъж — %2 и %3, а може да се блокира само едната</translation>
    </message>
    <message>
        <source>A mistake: after this the game can only be drawn; %1 would have kept the win</source>
        <translation>Грешка: след това е възможно само реми; ход в %1 щеше да запази победата</translation>
    </message>
    <message>
        <source>A mistake: after this you could force a win; %1 would have kept the win</source>
        <translation>Грешка: след това можехте да си осигурите победа; ход в %1 щеше да запази победата</translation>
    </message>
    <message>
        <source>A mistake: after this you could force a win; %1 would have held the draw</source>
        <translation>Грешка: след това можехте да си осигурите победа; ход в %1 щеше да удържи ремито</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could force a win; %1 would have kept the win</source>
        <translation>Грешка: след това компютърът можеше да си осигури победа; ход в %1 щеше да запази победата</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could force a win; %1 would have held the draw</source>
        <translation>Грешка: след това компютърът можеше да си осигури победа; ход в %1 щеше да удържи ремито</translation>
    </message>
    <message>
        <source>A mistake: after this %2 could force a win; %1 would have kept the win</source>
        <translation>Грешка: след това %2 можеше да си осигури победа; ход в %1 щеше да запази победата</translation>
    </message>
    <message>
        <source>A mistake: after this %2 could force a win; %1 would have held the draw</source>
        <translation>Грешка: след това %2 можеше да си осигури победа; ход в %1 щеше да удържи ремито</translation>
    </message>
    <message>
        <source>Completed %1 and won</source>
        <translation>Завърши %1 и спечели</translation>
    </message>
    <message>
        <source>Made two lines at once, %1 and %2: only one can be blocked</source>
        <translation>Направи две линии наведнъж — %1 и %2: може да се блокира само едната</translation>
    </message>
    <message>
        <source>Set up two lines at once: once %1 is blocked at %2, a mark at %3 makes two</source>
        <translation>Подготви две линии наведнъж: щом противникът блокира %1 с ход в %2, знак в %3 ще създаде две</translation>
    </message>
    <message>
        <source>Kept the win</source>
        <translation>Победата е запазена</translation>
    </message>
    <message>
        <source>Kept the draw: the only move that did</source>
        <translation>Ремито е запазено: само този ход го удържаше</translation>
    </message>
    <message>
        <source>Kept the draw</source>
        <translation>Ремито е запазено</translation>
    </message>
    <message>
        <source>The game was already lost</source>
        <translation>Играта вече беше загубена</translation>
    </message>
    <message>
        <source>Result: a draw, the board full and no line complete</source>
        <translation>Резултат: реми — полето е пълно и няма завършена линия</translation>
    </message>
    <message>
        <source>Result: you won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Резултат: спечелихте, като завършихте %1 с ход в %2, след като ходът в %3 създаде две линии наведнъж</translation>
    </message>
    <message>
        <source>Result: you won, completing %1 at %2</source>
        <translation>Резултат: спечелихте, като завършихте %1 с ход в %2</translation>
    </message>
    <message>
        <source>Result: the computer won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Резултат: компютърът спечели, като завърши %1 с ход в %2, след като ходът в %3 създаде две линии наведнъж</translation>
    </message>
    <message>
        <source>Result: the computer won, completing %1 at %2</source>
        <translation>Резултат: компютърът спечели, като завърши %1 с ход в %2</translation>
    </message>
    <message>
        <source>Result: %4 won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Резултат: %4 спечели, като завърши %1 с ход в %2, след като ходът в %3 създаде две линии наведнъж</translation>
    </message>
    <message>
        <source>Result: %3 won, completing %1 at %2</source>
        <translation>Резултат: %3 спечели, като завърши %1 с ход в %2</translation>
    </message>
</context>
<context>
    <name>ReasoningWindow</name>
    <message>
        <source>Move %1: the computer played %2 in %3 at level %4, strategy: %5</source>
        <translation>Ход %1: компютърът постави %2 в %3 на ниво %4, стратегия: %5</translation>
    </message>
    <message>
        <source>Move %1: you played %2 in %3</source>
        <translation>Ход %1: поставихте %2 в %3</translation>
    </message>
    <message>
        <source>Move %1: %2 played in %3</source>
        <translation>Ход %1: %2 в %3</translation>
    </message>
    <message>
        <source>The game&apos;s first mistake</source>
        <translation>Първата грешка в играта</translation>
    </message>
    <message>
        <source>Computer&apos;s reasoning</source>
        <translation>Разсъжденията на компютъра</translation>
    </message>
    <message>
        <source>On each small board: the cell played is framed, the cells the computer weighed are shaded, and a better cell is drawn dashed.</source>
        <translation>На всяко малко поле изиграната клетка е в рамка, клетките, които компютърът е обмислял, са засенчени, а по-добрата клетка е очертана с пунктир.</translation>
    </message>
    <message>
        <source>&amp;Show the log&apos;s lines</source>
        <translation>&amp;Показване на редовете от дневника</translation>
    </message>
    <message>
        <source>Each card with the lines the computer wrote to its log for that move</source>
        <translation>Всяка карта с редовете, които компютърът е записал в дневника за този ход</translation>
    </message>
    <message>
        <source>Moves of this game</source>
        <translation>Ходовете в тази игра</translation>
    </message>
    <message>
        <source>Human VS Human: the computer does not play</source>
        <translation>Двама играчи: компютърът не играе</translation>
    </message>
    <message>
        <source>Human VS CPU, the computer playing perfectly: Never lose</source>
        <translation>Срещу компютъра, който играе безупречно („Без загуби“)</translation>
    </message>
    <message>
        <source>Human VS CPU, the computer at level %1</source>
        <translation>Срещу компютъра на ниво %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1. The game&apos;s first mistake</source>
        <translation>%1. Първата грешка в играта</translation>
    </message>
    <message>
        <source>No moves yet in this game.</source>
        <translation>В тази игра още няма ходове.</translation>
    </message>
    <message>
        <source>No mistake so far: every move kept what the position held.</source>
        <translation>Засега няма грешки: всеки ход запази това, което позицията даваше.</translation>
    </message>
    <message>
        <source>The first mistake: move %1, %2 in %3.</source>
        <translation>Първата грешка: ход %1, %2 в %3.</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>%1 has won</source>
        <extracomment>The result, in large letters under the board; %1 is the mark &quot;X&quot; or &quot;O&quot;.</extracomment>
        <translation>%1 спечели</translation>
    </message>
    <message>
        <source>Nobody has won</source>
        <translation>Никой не спечели</translation>
    </message>
    <message>
        <source>%1 has won!</source>
        <extracomment>The result between two people, in large letters under the board; %1 is the mark &quot;X&quot; or &quot;O&quot;.</extracomment>
        <translation>%1 спечели!</translation>
    </message>
    <message>
        <source>Nobody has won!</source>
        <translation>Никой не спечели!</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>Against the computer</source>
        <translation>Срещу компютъра</translation>
    </message>
    <message>
        <source>Between two people</source>
        <translation>Между двама души</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A row of the score as a screen reader reads it: %1 the row (&quot;Level 3, Hard&quot;), %2 its first count (&quot;you won 1&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Резултати</translation>
    </message>
    <message>
        <source>You won</source>
        <translation>Ваши победи</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Реми</translation>
    </message>
    <message>
        <source>The computer won</source>
        <translation>Победи на компютъра</translation>
    </message>
    <message>
        <source>Never lose</source>
        <extracomment>The score&apos;s row of the games played while &quot;Never lose&quot; was on.</extracomment>
        <translation>Без загуби</translation>
    </message>
    <message>
        <source>X won</source>
        <translation>Победи на X</translation>
    </message>
    <message>
        <source>O won</source>
        <translation>Победи на O</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Игри</translation>
    </message>
    <message>
        <source>you won %1</source>
        <extracomment>A count of the score, read aloud: &quot;you won 1&quot;.</extracomment>
        <translation>ваши победи %1</translation>
    </message>
    <message>
        <source>drawn %1</source>
        <extracomment>A count of the score, read aloud: &quot;drawn 0&quot;.</extracomment>
        <translation>реми %1</translation>
    </message>
    <message>
        <source>the computer won %1</source>
        <extracomment>A count of the score, read aloud: &quot;the computer won 0&quot;.</extracomment>
        <translation>победи на компютъра %1</translation>
    </message>
    <message>
        <source>X won %1</source>
        <extracomment>A count of the score, read aloud: &quot;X won 1&quot;.</extracomment>
        <translation>победи на X %1</translation>
    </message>
    <message>
        <source>O won %1</source>
        <extracomment>A count of the score, read aloud: &quot;O won 0&quot;.</extracomment>
        <translation>победи на O %1</translation>
    </message>
    <message>
        <source>&amp;Reset scores</source>
        <extracomment>The score dialog&apos;s button; &amp; marks its access letter.</extracomment>
        <translation>&amp;Нулиране на резултатите</translation>
    </message>
    <message>
        <source>Reset scores</source>
        <translation>Нулиране на резултатите</translation>
    </message>
    <message>
        <source>Set every count of the score back to 0? This cannot be undone.</source>
        <translation>Да се нулират ли всички броячи в резултатите? Това не може да бъде отменено.</translation>
    </message>
    <message>
        <source>The score is reset: every count is 0.</source>
        <translation>Резултатите са нулирани: всички броячи са 0.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quoxel: the settings in %1 are not a regular file; the game starts as new and leaves it as it is</source>
        <translation>quoxel: настройките в %1 не са обикновен файл; играта започва с настройките по подразбиране и не го променя</translation>
    </message>
    <message>
        <source>quoxel: the settings in %1 are larger than the game ever writes; the game starts as new and leaves them as they are</source>
        <translation>quoxel: настройките в %1 са по-големи, отколкото играта би могла да запише; играта започва с настройките по подразбиране и не ги променя</translation>
    </message>
    <message>
        <source>quoxel: cannot read the settings in %1; the game starts as new</source>
        <translation>quoxel: настройките в %1 не могат да бъдат прочетени; играта започва с настройките по подразбиране</translation>
    </message>
    <message>
        <source>quoxel: cannot keep the settings in %1 (%2); the change is not saved</source>
        <translation>quoxel: настройките в %1 не могат да бъдат запазени (%2); промяната не е запазена</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>%1, row %2 column %3</source>
        <extracomment>A mark just written; %1 is &quot;X&quot; or &quot;O&quot;, %2 and %3 the cell&apos;s row and column.</extracomment>
        <translation>%1, ред %2, колона %3</translation>
    </message>
    <message>
        <source>Computer: %1, row %2 column %3</source>
        <extracomment>The computer&apos;s reply; %1 is &quot;X&quot; or &quot;O&quot;, %2 and %3 the cell&apos;s row and column.</extracomment>
        <translation>Компютърът: %1, ред %2, колона %3</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Реми</translation>
    </message>
    <message>
        <source>The computer wins: %1</source>
        <translation>Компютърът печели: %1</translation>
    </message>
    <message>
        <source>You win: %1</source>
        <translation>Вие печелите: %1</translation>
    </message>
    <message>
        <source>%1 wins: %2</source>
        <translation>%1 печели: %2</translation>
    </message>
    <message>
        <source>%1 to play</source>
        <translation>%1 е на ход</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>празно</translation>
    </message>
    <message>
        <source>Row %1: %2, %3, %4</source>
        <translation>Ред %1: %2, %3, %4</translation>
    </message>
    <message>
        <source>Hint: %1. Played well from here, this wins</source>
        <extracomment>A hint where the side to move can force a win; %1 is the cell.</extracomment>
        <translation>Подсказка: %1. При добра игра оттук нататък този ход печели</translation>
    </message>
    <message>
        <source>Hint: %1. The game is lost against best play; this holds out longest</source>
        <extracomment>A hint where best play by the other side wins whatever is played; %1 is the cell.</extracomment>
        <translation>Подсказка: %1. При най-добра игра на противника играта е загубена; този ход удържа най-дълго</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Подсказка: %1</translation>
    </message>
    <message>
        <source>No hint: the game is over</source>
        <translation>Няма подсказка: играта приключи</translation>
    </message>
    <message>
        <source>No hint: the board is full</source>
        <translation>Няма подсказка: полето е пълно</translation>
    </message>
    <message>
        <source>Nothing has been said yet</source>
        <translation>Още нищо не е казано</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Нова игра</translation>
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
        <source>%1: on</source>
        <extracomment>%1 is an option of the menu, just ticked: &quot;Never lose: on&quot;.</extracomment>
        <translation>%1: включено</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>%1 is an option of the menu, just unticked: &quot;Never lose: off&quot;.</extracomment>
        <translation>%1: изключено</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>ред %1, колона %2</translation>
    </message>
    <message>
        <source>diagonal from top left</source>
        <translation>диагонал от горния ляв ъгъл</translation>
    </message>
    <message>
        <source>diagonal from top right</source>
        <translation>диагонал от горния десен ъгъл</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>ред %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>колона %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Your settings and score cannot be kept: %1. The game goes on, and tries again at each change.</source>
        <translation>Настройките и резултатите ви не могат да бъдат запазени: %1. Играта продължава и ще опитва отново при всяка промяна.</translation>
    </message>
    <message>
        <source>Your settings and score are kept again.</source>
        <translation>Настройките и резултатите ви отново се запазват.</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>Right-click or press the Menu key for the menu</source>
        <translation>Щракнете с десния бутон или натиснете клавиша Menu, за да отворите менюто</translation>
    </message>
    <message>
        <source>Two people take turns at this window</source>
        <translation>Двама души играят поред в този прозорец</translation>
    </message>
    <message>
        <source>You play against the computer</source>
        <translation>Играете срещу компютъра</translation>
    </message>
    <message>
        <source>The computer makes the first move of every new game; a change starts a new game</source>
        <translation>Компютърът прави първия ход във всяка нова игра; промяната започва нова игра</translation>
    </message>
    <message>
        <source>Start a new game; Undo brings this one back</source>
        <translation>Започване на нова игра; „Отмяна“ връща текущата</translation>
    </message>
    <message>
        <source>The computer&apos;s reasoning in this game, line by line</source>
        <translation>Разсъжденията на компютъра в тази игра, ред по ред</translation>
    </message>
    <message>
        <source>The mark the next move writes</source>
        <translation>Знакът, който ще постави следващият ход</translation>
    </message>
    <message>
        <source>The level does not apply while &quot;Never lose&quot; is on: the computer plays perfectly</source>
        <translation>Нивото не се прилага, докато е включено „Без загуби“: компютърът играе безупречно</translation>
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
        <translation>Двама играчи</translation>
    </message>
    <message>
        <source>Human VS CPU</source>
        <extracomment>A radio button 97 pixels wide, its circle included.</extracomment>
        <translation>Срещу компютъра</translation>
    </message>
    <message>
        <source>CPU starts</source>
        <extracomment>A check box 89 pixels wide, its box included: the computer makes the first move of every game.</extracomment>
        <translation>Ходите втори</translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>Above the computer&apos;s level slider, 29 pixels wide.</extracomment>
        <translation>Ниво:</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>The button that starts a new game.</extracomment>
        <translation>Отначало</translation>
    </message>
    <message>
        <source>Next:</source>
        <extracomment>In large letters before the mark that is played next, 80 pixels wide: a short word.</extracomment>
        <translation>Ход:</translation>
    </message>
</context>
</TS>
