<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca" sourcelanguage="en">
<context>
    <name>Actions</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Dreceres de teclat</translation>
    </message>
    <message>
        <source>About Quoxel</source>
        <translation>Quant al Quoxel</translation>
    </message>
    <message>
        <source>Noughts and crosses against a friend or the computer.</source>
        <translation>El tres en ratlla contra un amic o contra l&apos;ordinador.</translation>
    </message>
    <message>
        <source>MIT licence. Copyright (c) 2026 The Quoxel developers.</source>
        <translation>Llicència MIT. Copyright (c) 2026 els desenvolupadors del Quoxel.</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>Partida &amp;nova</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfés</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>Read the &amp;board</source>
        <translation>Llegeix el &amp;tauler</translation>
    </message>
    <message>
        <source>Sa&amp;y that again</source>
        <translation>&amp;Repeteix l&apos;últim avís</translation>
    </message>
    <message>
        <source>&amp;Computer&apos;s reasoning</source>
        <translation>Raonament de l&apos;&amp;ordinador</translation>
    </message>
    <message>
        <source>Show the computer&apos;s &amp;last move</source>
        <translation>Mostra l&apos;ú&amp;ltima jugada de l&apos;ordinador</translation>
    </message>
    <message>
        <source>&amp;Pause before the computer replies</source>
        <translation>Fes una pausa &amp;abans que l&apos;ordinador respongui</translation>
    </message>
    <message>
        <source>Ne&amp;ver lose</source>
        <translation>No perdre &amp;mai</translation>
    </message>
    <message>
        <source>&amp;Score</source>
        <translation>Puntua&amp;ció</translation>
    </message>
    <message>
        <source>Re&amp;member my settings</source>
        <translation>Recorda la meva confi&amp;guració</translation>
    </message>
    <message>
        <source>Ho&amp;w to play</source>
        <translation>Com es &amp;juga</translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation>Dreceres de t&amp;eclat</translation>
    </message>
    <message>
        <source>&amp;About Quoxel</source>
        <translation>&amp;Quant al Quoxel</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>S&amp;urt</translation>
    </message>
    <message>
        <source>Open this window&apos;s menu</source>
        <translation>Obre el menú d&apos;aquesta finestra</translation>
    </message>
    <message>
        <source>R&amp;edo</source>
        <translation>Re&amp;fés</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Widget style: Fusion, Windows, ...</source>
        <translation>Estil dels ginys: Fusion, Windows, …</translation>
    </message>
    <message>
        <source>A Qt style sheet for the window.</source>
        <translation>Un full d&apos;estil de Qt per a la finestra.</translation>
    </message>
    <message>
        <source>Print how many widgets were left at exit.</source>
        <translation>Mostra en sortir quants ginys quedaven.</translation>
    </message>
    <message>
        <source>Noughts and crosses against a friend or the computer.</source>
        <translation>El tres en ratlla contra un amic o contra l&apos;ordinador.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inesperat: «%1».</translation>
    </message>
    <message>
        <source>quoxel: %1 Try &apos;quoxel --help&apos;.</source>
        <translation>quoxel: %1 Proveu «quoxel --help».</translation>
    </message>
    <message>
        <source>the platform %1 with no display (DISPLAY is not set)</source>
        <extracomment>A platform tried, put after &quot;with&quot; in &quot;quoxel: cannot open a window with %1&quot;.</extracomment>
        <translation>la plataforma %1 sense pantalla (la variable DISPLAY no està definida)</translation>
    </message>
    <message>
        <source>the platform %1 on the display %2</source>
        <extracomment>A platform tried, %2 the display&apos;s name (&quot;:0&quot;, &quot;wayland-0&quot;).</extracomment>
        <translation>la plataforma %1 a la pantalla %2</translation>
    </message>
    <message>
        <source>the platform %1</source>
        <translation>la plataforma %1</translation>
    </message>
    <message>
        <source>%1, nor with %2</source>
        <extracomment>Two or more platforms tried: %1 those before (itself this text where three were tried), %2 the next one.</extracomment>
        <translation>%1, ni amb %2</translation>
    </message>
    <message>
        <source>quoxel: cannot open a window with %1</source>
        <translation>quoxel: no es pot obrir cap finestra amb %1</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a scale factor from 0.1 to 10; ignored</source>
        <translation>quoxel: %1=%2 no és un factor d&apos;escala entre 0,1 i 10; s&apos;ignora</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a list of scale factors from 0.1 to 10; ignored</source>
        <translation>quoxel: %1=%2 no és una llista de factors d&apos;escala entre 0,1 i 10; s&apos;ignora</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a DPI from 10 to 960; ignored</source>
        <translation>quoxel: %1=%2 no és un valor de PPP entre 10 i 960; s&apos;ignora</translation>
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
        <translation>El joc</translation>
    </message>
    <message>
        <source>Two sides write X and O on the board in turn. The first to fill a row, a column or a diagonal with its mark wins; a full board without such a line is a draw, &quot;Nobody has won&quot;.</source>
        <translation>Els dos bàndols escriuen per torns X i O al tauler. Guanya el primer que completa una fila, una columna o una diagonal amb la seva marca; un tauler ple sense cap línia així és un empat, «Ningú no ha guanyat».</translation>
    </message>
    <message>
        <source>Click a free cell, or press its digit (1 to 9 in reading order, the keypad as it is laid out), to write the mark shown after &quot;Next:&quot;. A taken cell, or a click once the game is over, is answered by a message and changes nothing.</source>
        <translation>Feu clic en una casella lliure, o premeu-ne la xifra (de l&apos;1 al 9 en ordre de lectura, o al teclat numèric segons com està disposat), per escriure-hi la marca que es mostra després de «Torn:». Si la casella ja és ocupada o la partida ja ha acabat, apareix un missatge i no canvia res.</translation>
    </message>
    <message>
        <source>Against the computer or a friend</source>
        <translation>Contra l&apos;ordinador o contra un amic</translation>
    </message>
    <message>
        <source>&quot;Human VS CPU&quot;, the mode at start: you play against the computer, which answers each of your moves at once. &quot;Human VS Human&quot;: two people take turns at this window. The mode can change in the middle of a game; the board stays.</source>
        <translation>«Contra l&apos;ordinador», el mode en començar: jugueu contra l&apos;ordinador, que respon immediatament a cada jugada vostra. «Dos jugadors»: dues persones juguen per torns en aquesta finestra. El mode es pot canviar enmig d&apos;una partida; el tauler es manté.</translation>
    </message>
    <message>
        <source>The levels</source>
        <translation>Els nivells</translation>
    </message>
    <message>
        <source>The slider sets how the computer plays, from &quot;Easy&quot; (level 0) to &quot;Hard&quot; (level 3, the level at start):</source>
        <translation>El control lliscant determina com juga l&apos;ordinador, de «Fàcil» (nivell 0) a «Difícil» (nivell 3, el nivell inicial):</translation>
    </message>
    <message>
        <source>Who starts, and with which mark</source>
        <translation>Qui comença, i amb quina marca</translation>
    </message>
    <message>
        <source>&quot;Reset&quot;, or %1, starts a new game. It opens with the mark the last game ended on, so the next game may start with O rather than X: the mark after &quot;Next:&quot; is the one the first move writes.</source>
        <translation>«Reinicia», o %1, comença una partida nova. Aquesta comença amb la marca amb què va acabar l&apos;anterior, de manera que pot començar amb O en lloc de X: la marca que es mostra després de «Torn:» és la que escriu la primera jugada.</translation>
    </message>
    <message>
        <source>When &quot;CPU starts&quot; is ticked, the computer makes the first move of every new game. Ticking or unticking it starts a new game.</source>
        <translation>Quan l&apos;opció «Surt l&apos;ordinador» està marcada, l&apos;ordinador fa la primera jugada de cada partida nova. Marcar-la o desmarcar-la comença una partida nova.</translation>
    </message>
    <message>
        <source>The log and the computer&apos;s reasoning</source>
        <translation>El registre i el raonament de l&apos;ordinador</translation>
    </message>
    <message>
        <source>The box at the bottom is the computer&apos;s log: as it moves, it lists the strategies it tries, drops or plays, in its own words, and a last line &quot;Anylse:&quot; or &quot;Analyse:&quot; with the board read as a number.</source>
        <translation>El quadre de la part inferior és el registre de l&apos;ordinador: a mesura que juga, hi enumera amb les seves pròpies paraules les estratègies que prova, abandona o juga, i hi escriu una última línia «Anàlisi:» amb el tauler llegit com un nombre.</translation>
    </message>
    <message>
        <source>The log names a cell by two digits, its row and then its column: &quot;13&quot; is row 1, column 3. Its defence lines check the rows as &quot;Strategy 1&quot; to &quot;Strategy 3&quot; and the columns as &quot;Row 1&quot; to &quot;Row 3&quot;, so &quot;Leak in Row2 found&quot; may mean row 2 or column 2; the reasoning window says which, in plain words.</source>
        <translation>El registre anomena una casella amb dues xifres, primer la fila i després la columna: «13» és la fila 1, columna 3. Quan defensa, revisa les files com a «Estratègia 1» a «Estratègia 3» i les columnes com a «Fila 1» a «Fila 3», de manera que «Forat trobat a la fila 2» pot voler dir la fila 2 o la columna 2; la finestra de raonament diu quina és, amb paraules clares.</translation>
    </message>
    <message>
        <source>&quot;Computer&apos;s reasoning&quot; (%1) tells the game in a window of its own, move by move: the level and the strategy of each of the computer&apos;s marks, the cells it weighed, and whether each move, yours too, kept the win or the draw, with the idea behind it: a win missed, a threat not blocked, two lines at once made or allowed, the only move that held the draw. Its last card tells how the game ended.</source>
        <translation>«Raonament de l&apos;ordinador» (%1) explica la partida jugada a jugada en una finestra pròpia: el nivell i l&apos;estratègia de cada marca de l&apos;ordinador, les caselles que ha sospesat i si cada jugada, també les vostres, ha mantingut la victòria o l&apos;empat, amb la idea que hi ha al darrere: una victòria desaprofitada, una amenaça no bloquejada, dues línies alhora fetes o permeses, l&apos;única jugada que mantenia l&apos;empat. L&apos;última targeta explica com ha acabat la partida.</translation>
    </message>
    <message>
        <source>Help while you play</source>
        <translation>Ajuda durant la partida</translation>
    </message>
    <message>
        <source>%1 gives a hint: the focus moves to the best cell for the side to move, which is ringed until the next move, and a note at the cell names it, with what best play holds from there when it is a win or a loss.</source>
        <translation>%1 dona una pista: el focus passa a la millor casella per al bàndol a qui toca jugar, que queda encerclada fins a la jugada següent, i una nota al costat la nomena i, si amb el millor joc a partir d&apos;aquí es guanya o es perd, també ho diu.</translation>
    </message>
    <message>
        <source>%1 undoes: against the computer your move and its reply, between people one mark; after a new game it brings the last game back whole. %2 redoes.</source>
        <translation>%1 desfà: contra l&apos;ordinador, la vostra jugada i la seva resposta; entre dues persones, una marca; després d&apos;una partida nova, recupera sencera l&apos;última partida. %2 refà.</translation>
    </message>
    <message>
        <source>&quot;Score&quot; (%1) shows the wins, draws and losses against the computer at each level, and the games between two people.</source>
        <translation>«Puntuació» (%1) mostra les victòries, els empats i les derrotes contra l&apos;ordinador a cada nivell, i les partides entre dues persones.</translation>
    </message>
    <message>
        <source>&quot;Never lose&quot;, in the menu, has the computer play perfectly, so that it never loses: a partner to learn against. The level slider is set aside while it is on, and its games count in a row of their own in the score.</source>
        <translation>«No perdre mai», al menú, fa que l&apos;ordinador jugui perfectament, de manera que no perd mai: un rival amb qui aprendre. Mentre està activat, no es té en compte el control de nivell, i les seves partides compten en una fila pròpia de la puntuació.</translation>
    </message>
    <message>
        <source>%1 reads the whole board row by row, and %2 says the last announcement again, to a screen reader and as a note over the board.</source>
        <translation>%1 llegeix tot el tauler fila per fila, i %2 repeteix l&apos;últim avís, al lector de pantalla i en una nota sobre el tauler.</translation>
    </message>
    <message>
        <source>The menu</source>
        <translation>El menú</translation>
    </message>
    <message>
        <source>Right-click anywhere in the window but the log, or press the Menu key or %1, for the window&apos;s menu: a new game, undo and redo, the hint, the computer&apos;s reasoning, the options, the score, this help and the list of keys.</source>
        <translation>Feu clic amb el botó dret a qualsevol lloc de la finestra excepte al registre, o premeu la tecla Menú o %1, per obrir el menú de la finestra: partida nova, desfer i refer, la pista, el raonament de l&apos;ordinador, les opcions, la puntuació, aquesta ajuda i la llista de tecles.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;: %2</source>
        <extracomment>A line of How to play&apos;s list of keys: %1 the keys, %2 what they do.</extracomment>
        <translation>&lt;b&gt;%1&lt;/b&gt;: %2</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tecles</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Com es juga</translation>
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
        <translation>Juga a la casella d&apos;aquest número, en ordre de lectura</translation>
    </message>
    <message>
        <source>Keypad 1 … 9</source>
        <translation>Teclat numèric 1 … 9</translation>
    </message>
    <message>
        <source>Play the cell in the keypad&apos;s layout (7 8 9 on top)</source>
        <translation>Juga a la casella segons la disposició del teclat numèric (7 8 9 a dalt)</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Tecles de fletxa</translation>
    </message>
    <message>
        <source>Move between the cells</source>
        <translation>Desplaça el focus entre les caselles</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espai</translation>
    </message>
    <message>
        <source>Play the cell that has the focus</source>
        <translation>Juga a la casella que té el focus</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulador</translation>
    </message>
    <message>
        <source>Move through the controls</source>
        <translation>Recorre els controls</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Easy</source>
        <extracomment>Above the level slider&apos;s low end, 23 pixels wide: a word of at most five or six letters. It also names level 0, &quot;Level 0, Easy&quot;.</extracomment>
        <translation>Fàcil</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>Above the level slider&apos;s high end, 23 pixels wide: a word of at most five or six letters. It also names level 3, &quot;Level 3, Hard&quot;.</extracomment>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Level %1, %2</source>
        <extracomment>A level at an end of the slider: %1 its number, %2 the word at that end (&quot;Easy&quot;, &quot;Hard&quot;).</extracomment>
        <translation>Nivell %1, %2</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nivell %1</translation>
    </message>
    <message>
        <source>takes the centre, then plays along rows and columns; stronger than level 1, weaker than levels 2 and 3</source>
        <translation>pren el centre i després juga al llarg de files i columnes; més fort que el nivell 1, més feble que els nivells 2 i 3</translation>
    </message>
    <message>
        <source>takes the first free cell, reading from the top left; the weakest level</source>
        <translation>pren la primera casella lliure, llegint des de la cantonada superior esquerra; el nivell més feble</translation>
    </message>
    <message>
        <source>blocks your lines, and takes a corner when it holds the centre; stronger than levels 0 and 1</source>
        <translation>bloqueja les vostres línies i pren una cantonada quan té el centre; més fort que els nivells 0 i 1</translation>
    </message>
    <message>
        <source>completes its own lines, then blocks yours; the strongest level</source>
        <translation>completa les seves pròpies línies i després bloqueja les vostres; el nivell més fort</translation>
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
        <translation>Anàlisi: %1</translation>
    </message>
    <message>
        <source>Anylse: %1</source>
        <extracomment>The computer&apos;s log; %1 is the board read as one number.</extracomment>
        <translation>Anàlisi: %1</translation>
    </message>
    <message>
        <source>Building Field...</source>
        <translation>S&apos;està construint el tauler…</translation>
    </message>
    <message>
        <source>Perfect play</source>
        <extracomment>A line of the computer&apos;s log while &quot;Never lose&quot; is on, in place of its strategies&apos; lines.</extracomment>
        <translation>Joc perfecte</translation>
    </message>
    <message>
        <source>Low Lewel Choice: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Elecció de nivell baix: %1-%2</translation>
    </message>
    <message>
        <source>Check &quot;Nonsenese&quot; stragety: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Es comprova l&apos;estratègia «Disbarat»: %1-%2</translation>
    </message>
    <message>
        <source>~ Starting Specialstragety ~</source>
        <translation>~ Comença l&apos;estratègia especial ~</translation>
    </message>
    <message>
        <source>Specialstragety playable in %1 %2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Estratègia especial jugable a %1 %2</translation>
    </message>
    <message>
        <source>Specialstragety playable in%1 3</source>
        <extracomment>%1 is the row of a cell in the third column.</extracomment>
        <translation>Estratègia especial jugable a %1 3</translation>
    </message>
    <message>
        <source>~ Starting defence~</source>
        <translation>~ Comença la defensa ~</translation>
    </message>
    <message>
        <source>Checking Strategy %1 for leaks</source>
        <extracomment>%1 is a row of the board, which the log calls a strategy.</extracomment>
        <translation>Es comprova si l&apos;estratègia %1 té forats</translation>
    </message>
    <message>
        <source>Checking Row %1 for leaks</source>
        <extracomment>%1 is a column of the board, which the log calls a row.</extracomment>
        <translation>Es comprova si la fila %1 té forats</translation>
    </message>
    <message>
        <source>Leak in Row%1 found</source>
        <extracomment>%1 is the row or the column that was checked.</extracomment>
        <translation>Forat trobat a la fila %1</translation>
    </message>
    <message>
        <source>Checking Strategy 11-22-33 for leaks</source>
        <translation>Es comprova si l&apos;estratègia 11-22-33 té forats</translation>
    </message>
    <message>
        <source>Leak in Stragety 11-22-33 found!</source>
        <translation>Forat trobat a l&apos;estratègia 11-22-33!</translation>
    </message>
    <message>
        <source>Checking Strategy 13-22-33 for leaks</source>
        <translation>Es comprova si l&apos;estratègia 13-22-33 té forats</translation>
    </message>
    <message>
        <source>Possibility to defend in: %1</source>
        <extracomment>%1 is the free cell&apos;s place in its row or column.</extracomment>
        <translation>Possibilitat de defensar a: %1</translation>
    </message>
    <message>
        <source>Possibility to defend in: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Possibilitat de defensar a: %1-%2</translation>
    </message>
    <message>
        <source>~ No need of defence ~</source>
        <translation>~ No cal defensar ~</translation>
    </message>
    <message>
        <source>~ Starting Cross strageties ~</source>
        <translation>~ Comencen les estratègies «Creu» ~</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 13-22-31 inizialised:</source>
        <translation>Estratègia «Creu» 13-22-31 iniciada:</translation>
    </message>
    <message>
        <source>Playing Stragety 13-22-31</source>
        <translation>Es juga l&apos;estratègia 13-22-31</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 13-22-31 canceled!</source>
        <translation>Estratègia «Creu» 13-22-31 cancel·lada!</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 31-13-13 inizialised:</source>
        <translation>Estratègia «Creu» 31-13-13 iniciada:</translation>
    </message>
    <message>
        <source>Playing Stragety 31-13-13</source>
        <translation>Es juga l&apos;estratègia 31-13-13</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 31-13-13 canceled</source>
        <translation>Estratègia «Creu» 31-13-13 cancel·lada</translation>
    </message>
    <message>
        <source>Stragety 33-11-11 inizialised:</source>
        <translation>Estratègia 33-11-11 iniciada:</translation>
    </message>
    <message>
        <source>Playing Stragety 11-22-33</source>
        <translation>Es juga l&apos;estratègia 11-22-33</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 33-11-11 canceled</source>
        <translation>Estratègia «Creu» 33-11-11 cancel·lada</translation>
    </message>
    <message>
        <source>Stragety 11-33-33 inizialised:</source>
        <translation>Estratègia 11-33-33 iniciada:</translation>
    </message>
    <message>
        <source>Playing Stragety 11-33-33</source>
        <translation>Es juga l&apos;estratègia 11-33-33</translation>
    </message>
    <message>
        <source>~ Cross-Stragety failed! ~</source>
        <translation>~ L&apos;estratègia «Creu» ha fallat! ~</translation>
    </message>
    <message>
        <source>~ Starting stragety &quot;Horizontal&quot; ~</source>
        <translation>~ Comença l&apos;estratègia «Horitzontal» ~</translation>
    </message>
    <message>
        <source>Playing stragety &quot;Horizontal&quot; in %1</source>
        <extracomment>%1 is a row of the board.</extracomment>
        <translation>Es juga l&apos;estratègia «Horitzontal» a %1</translation>
    </message>
    <message>
        <source>~ Stragety &quot;Horizontal&quot; failed ~</source>
        <translation>~ L&apos;estratègia «Horitzontal» ha fallat ~</translation>
    </message>
    <message>
        <source>~ Begin stragety &quot;Vertical&quot; ~</source>
        <translation>~ Comença l&apos;estratègia «Vertical» ~</translation>
    </message>
    <message>
        <source>Playing Stragety &quot;Vertical&quot; in %1</source>
        <extracomment>%1 is a column of the board.</extracomment>
        <translation>Es juga l&apos;estratègia «Vertical» a %1</translation>
    </message>
    <message>
        <source>~ Strategy &quot;Vertical&quot; failed ~</source>
        <translation>~ L&apos;estratègia «Vertical» ha fallat ~</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Fild is already occupied!</source>
        <extracomment>A click on a cell that already holds a mark.</extracomment>
        <translation>La casella ja és ocupada!</translation>
    </message>
    <message>
        <source>The game has ended!</source>
        <extracomment>A click on the board after the game has ended.</extracomment>
        <translation>La partida ha acabat!</translation>
    </message>
    <message>
        <source>A new game will be started!</source>
        <translation>Començarà una partida nova!</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>Board</source>
        <translation>Tauler</translation>
    </message>
    <message>
        <source>Computer&apos;s log</source>
        <translation>Registre de l&apos;ordinador</translation>
    </message>
    <message>
        <source>Computer&apos;s log, up and down</source>
        <translation>Registre de l&apos;ordinador, amunt i avall</translation>
    </message>
    <message>
        <source>Computer&apos;s log, left and right</source>
        <translation>Registre de l&apos;ordinador, esquerra i dreta</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a free cell holds.</extracomment>
        <translation>buida</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell of the board; %3 is its mark or &quot;empty&quot;.</extracomment>
        <translation>Fila %1, columna %2: %3</translation>
    </message>
    <message>
        <source>placed by the computer</source>
        <translation>posada per l&apos;ordinador</translation>
    </message>
    <message>
        <source>Winning line, %1</source>
        <translation>Línia guanyadora: %1</translation>
    </message>
    <message>
        <source>Winning line</source>
        <translation>Línia guanyadora</translation>
    </message>
    <message>
        <source>No result yet</source>
        <translation>Encara no hi ha resultat</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <translation>Resultat: %1</translation>
    </message>
    <message>
        <source>Next mark: %1</source>
        <translation>Marca següent: %1</translation>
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
        <translation>Ha completat la seva pròpia línia: fila %1</translation>
    </message>
    <message>
        <source>Completed its own line: column %1</source>
        <translation>Ha completat la seva pròpia línia: columna %1</translation>
    </message>
    <message>
        <source>Completed a line at %1 and won</source>
        <translation>Ha completat una línia a %1 i ha guanyat</translation>
    </message>
    <message>
        <source>Blocked your line in row %1 at column %2</source>
        <translation>Ha bloquejat la vostra línia a la fila %1, columna %2</translation>
    </message>
    <message>
        <source>Blocked your line in column %1 at row %2</source>
        <translation>Ha bloquejat la vostra línia a la columna %1, fila %2</translation>
    </message>
    <message>
        <source>Blocked your line on the diagonal from top left at %1</source>
        <translation>Ha bloquejat la vostra línia a la diagonal des de la cantonada superior esquerra, a %1</translation>
    </message>
    <message>
        <source>Blocked your line on the diagonal from top right at %1</source>
        <translation>Ha bloquejat la vostra línia a la diagonal des de la cantonada superior dreta, a %1</translation>
    </message>
    <message>
        <source>Took the corner at %1: its opposite corner was free</source>
        <translation>Ha pres la cantonada de %1: la cantonada oposada era lliure</translation>
    </message>
    <message>
        <source>Took the corner at %1</source>
        <translation>Ha pres la cantonada de %1</translation>
    </message>
    <message>
        <source>Took the corner at %1: it already held the opposite corner, at %2</source>
        <translation>Ha pres la cantonada de %1: ja tenia la cantonada oposada, a %2</translation>
    </message>
    <message>
        <source>Started on row %1, which was empty: %2</source>
        <translation>Ha començat a la fila %1, que era buida: %2</translation>
    </message>
    <message>
        <source>Built on its own mark in column %1: %2</source>
        <translation>Ha jugat a la columna %1, on ja tenia una marca: %2</translation>
    </message>
    <message>
        <source>Built on its own mark in row %1: %2</source>
        <translation>Ha jugat a la fila %1, on ja tenia una marca: %2</translation>
    </message>
    <message>
        <source>Perfect play: won at %1</source>
        <translation>Joc perfecte: ha guanyat a %1</translation>
    </message>
    <message>
        <source>Perfect play: kept the win</source>
        <translation>Joc perfecte: ha mantingut la victòria</translation>
    </message>
    <message>
        <source>Perfect play: held out as long as it could</source>
        <translation>Joc perfecte: ha resistit tant com ha pogut</translation>
    </message>
    <message>
        <source>Perfect play: kept the draw</source>
        <translation>Joc perfecte: ha mantingut l&apos;empat</translation>
    </message>
    <message>
        <source>The board was full: it placed nothing</source>
        <translation>El tauler era ple: no ha posat res</translation>
    </message>
    <message>
        <source>At level 1 it takes the first free cell: %1</source>
        <translation>Al nivell 1 pren la primera casella lliure: %1</translation>
    </message>
    <message>
        <source>Took the centre: it was free</source>
        <translation>Ha pres el centre: era lliure</translation>
    </message>
    <message>
        <source>Took the first free cell, %1: nothing else applied</source>
        <translation>Ha pres la primera casella lliure, %1: no s&apos;hi aplicava res més</translation>
    </message>
    <message>
        <source>first free cell</source>
        <translation>primera casella lliure</translation>
    </message>
    <message>
        <source>completion</source>
        <translation>completar</translation>
    </message>
    <message>
        <source>defence</source>
        <translation>defensa</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>centre</translation>
    </message>
    <message>
        <source>cross</source>
        <translation>creu</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>horitzontal</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>vertical</translation>
    </message>
    <message>
        <source>last resort</source>
        <translation>últim recurs</translation>
    </message>
    <message>
        <source>perfect play</source>
        <translation>joc perfecte</translation>
    </message>
    <message>
        <source>none</source>
        <translation>cap</translation>
    </message>
    <message>
        <source>A mistake: you could have won at once at %1, completing %2</source>
        <translation>Un error: podíeu guanyar de seguida a %1, completant %2</translation>
    </message>
    <message>
        <source>A mistake: it could have won at once at %1, completing %2</source>
        <translation>Un error: podia guanyar de seguida a %1, completant %2</translation>
    </message>
    <message>
        <source>A mistake: %3 could have won at once at %1, completing %2</source>
        <translation>Un error: %3 podia guanyar de seguida a %1, completant %2</translation>
    </message>
    <message>
        <source>A mistake: the computer threatened %1, and only %2 stopped it</source>
        <translation>Un error: l&apos;ordinador amenaçava %1, i només una marca a %2 ho impedia</translation>
    </message>
    <message>
        <source>A mistake: you threatened %1, and only %2 stopped it</source>
        <translation>Un error: amenaçàveu %1, i només una marca a %2 ho impedia</translation>
    </message>
    <message>
        <source>A mistake: %3 threatened %1, and only %2 stopped it</source>
        <translation>Un error: %3 amenaçava %1, i només una marca a %2 ho impedia</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Un error: després d&apos;això l&apos;ordinador podia fer dues línies alhora a %1 (%2 i %3), i només se&apos;n pot bloquejar una</translation>
    </message>
    <message>
        <source>A mistake: after this you could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Un error: després d&apos;això podíeu fer dues línies alhora a %1 (%2 i %3), i només se&apos;n pot bloquejar una</translation>
    </message>
    <message>
        <source>A mistake: after this %4 could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Un error: després d&apos;això %4 podia fer dues línies alhora a %1 (%2 i %3), i només se&apos;n pot bloquejar una</translation>
    </message>
    <message>
        <source>A mistake: after this the game can only be drawn; %1 would have kept the win</source>
        <translation>Un error: després d&apos;això la partida només podia acabar en empat; jugar a %1 hauria mantingut la victòria</translation>
    </message>
    <message>
        <source>A mistake: after this you could force a win; %1 would have kept the win</source>
        <translation>Un error: després d&apos;això podíeu forçar la victòria; jugar a %1 hauria mantingut la victòria</translation>
    </message>
    <message>
        <source>A mistake: after this you could force a win; %1 would have held the draw</source>
        <translation>Un error: després d&apos;això podíeu forçar la victòria; jugar a %1 hauria assegurat l&apos;empat</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could force a win; %1 would have kept the win</source>
        <translation>Un error: després d&apos;això l&apos;ordinador podia forçar la victòria; jugar a %1 hauria mantingut la victòria</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could force a win; %1 would have held the draw</source>
        <translation>Un error: després d&apos;això l&apos;ordinador podia forçar la victòria; jugar a %1 hauria assegurat l&apos;empat</translation>
    </message>
    <message>
        <source>A mistake: after this %2 could force a win; %1 would have kept the win</source>
        <translation>Un error: després d&apos;això %2 podia forçar la victòria; jugar a %1 hauria mantingut la victòria</translation>
    </message>
    <message>
        <source>A mistake: after this %2 could force a win; %1 would have held the draw</source>
        <translation>Un error: després d&apos;això %2 podia forçar la victòria; jugar a %1 hauria assegurat l&apos;empat</translation>
    </message>
    <message>
        <source>Completed %1 and won</source>
        <translation>Ha completat %1 i ha guanyat</translation>
    </message>
    <message>
        <source>Made two lines at once, %1 and %2: only one can be blocked</source>
        <translation>Ha fet dues línies alhora, %1 i %2: només se&apos;n pot bloquejar una</translation>
    </message>
    <message>
        <source>Set up two lines at once: once %1 is blocked at %2, a mark at %3 makes two</source>
        <translation>Ha preparat dues línies alhora: un cop bloquejada %1 a %2, una marca a %3 en fa dues</translation>
    </message>
    <message>
        <source>Kept the win</source>
        <translation>Ha mantingut la victòria</translation>
    </message>
    <message>
        <source>Kept the draw: the only move that did</source>
        <translation>Ha mantingut l&apos;empat: era l&apos;única jugada que ho aconseguia</translation>
    </message>
    <message>
        <source>Kept the draw</source>
        <translation>Ha mantingut l&apos;empat</translation>
    </message>
    <message>
        <source>The game was already lost</source>
        <translation>La partida ja estava perduda</translation>
    </message>
    <message>
        <source>Result: a draw, the board full and no line complete</source>
        <translation>Resultat: empat, amb el tauler ple i cap línia completa</translation>
    </message>
    <message>
        <source>Result: you won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Resultat: heu guanyat completant %1 a %2, després de dues línies alhora a %3</translation>
    </message>
    <message>
        <source>Result: you won, completing %1 at %2</source>
        <translation>Resultat: heu guanyat completant %1 a %2</translation>
    </message>
    <message>
        <source>Result: the computer won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Resultat: ha guanyat l&apos;ordinador completant %1 a %2, després de dues línies alhora a %3</translation>
    </message>
    <message>
        <source>Result: the computer won, completing %1 at %2</source>
        <translation>Resultat: ha guanyat l&apos;ordinador completant %1 a %2</translation>
    </message>
    <message>
        <source>Result: %4 won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Resultat: ha guanyat %4 completant %1 a %2, després de dues línies alhora a %3</translation>
    </message>
    <message>
        <source>Result: %3 won, completing %1 at %2</source>
        <translation>Resultat: ha guanyat %3 completant %1 a %2</translation>
    </message>
</context>
<context>
    <name>ReasoningWindow</name>
    <message>
        <source>Move %1: the computer played %2 in %3 at level %4, strategy: %5</source>
        <translation>Jugada %1: l&apos;ordinador, al nivell %4, ha jugat %2 a %3; estratègia: %5</translation>
    </message>
    <message>
        <source>Move %1: you played %2 in %3</source>
        <translation>Jugada %1: heu jugat %2 a %3</translation>
    </message>
    <message>
        <source>Move %1: %2 played in %3</source>
        <translation>Jugada %1: %2 ha jugat a %3</translation>
    </message>
    <message>
        <source>The game&apos;s first mistake</source>
        <translation>El primer error de la partida</translation>
    </message>
    <message>
        <source>Computer&apos;s reasoning</source>
        <translation>Raonament de l&apos;ordinador</translation>
    </message>
    <message>
        <source>On each small board: the cell played is framed, the cells the computer weighed are shaded, and a better cell is drawn dashed.</source>
        <translation>A cada tauler petit, la casella jugada està emmarcada, les caselles que l&apos;ordinador ha sospesat estan ombrejades i una casella millor es dibuixa amb traç discontinu.</translation>
    </message>
    <message>
        <source>&amp;Show the log&apos;s lines</source>
        <translation>&amp;Mostra les línies del registre</translation>
    </message>
    <message>
        <source>Each card with the lines the computer wrote to its log for that move</source>
        <translation>Cada targeta amb les línies que l&apos;ordinador ha escrit al registre en aquella jugada</translation>
    </message>
    <message>
        <source>Moves of this game</source>
        <translation>Jugades d&apos;aquesta partida</translation>
    </message>
    <message>
        <source>Human VS Human: the computer does not play</source>
        <translation>Dos jugadors: l&apos;ordinador no juga</translation>
    </message>
    <message>
        <source>Human VS CPU, the computer playing perfectly: Never lose</source>
        <translation>Contra l&apos;ordinador, que juga perfectament («No perdre mai»)</translation>
    </message>
    <message>
        <source>Human VS CPU, the computer at level %1</source>
        <translation>Contra l&apos;ordinador, al nivell %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1. The game&apos;s first mistake</source>
        <translation>%1. El primer error de la partida</translation>
    </message>
    <message>
        <source>No moves yet in this game.</source>
        <translation>Encara no hi ha cap jugada en aquesta partida.</translation>
    </message>
    <message>
        <source>No mistake so far: every move kept what the position held.</source>
        <translation>Cap error fins ara: cada jugada ha mantingut el que oferia la posició.</translation>
    </message>
    <message>
        <source>The first mistake: move %1, %2 in %3.</source>
        <translation>El primer error: jugada %1, %2 a %3.</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>%1 has won</source>
        <extracomment>The result, in large letters under the board; %1 is the mark &quot;X&quot; or &quot;O&quot;.</extracomment>
        <translation>%1 ha guanyat</translation>
    </message>
    <message>
        <source>Nobody has won</source>
        <translation>Ningú no ha guanyat</translation>
    </message>
    <message>
        <source>%1 has won!</source>
        <extracomment>The result between two people, in large letters under the board; %1 is the mark &quot;X&quot; or &quot;O&quot;.</extracomment>
        <translation>%1 ha guanyat!</translation>
    </message>
    <message>
        <source>Nobody has won!</source>
        <translation>Ningú no ha guanyat!</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>Against the computer</source>
        <translation>Contra l&apos;ordinador</translation>
    </message>
    <message>
        <source>Between two people</source>
        <translation>Entre dues persones</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A row of the score as a screen reader reads it: %1 the row (&quot;Level 3, Hard&quot;), %2 its first count (&quot;you won 1&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuació</translation>
    </message>
    <message>
        <source>You won</source>
        <translation>Heu guanyat</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Empats</translation>
    </message>
    <message>
        <source>The computer won</source>
        <translation>Ha guanyat l&apos;ordinador</translation>
    </message>
    <message>
        <source>Never lose</source>
        <extracomment>The score&apos;s row of the games played while &quot;Never lose&quot; was on.</extracomment>
        <translation>No perdre mai</translation>
    </message>
    <message>
        <source>X won</source>
        <translation>Ha guanyat X</translation>
    </message>
    <message>
        <source>O won</source>
        <translation>Ha guanyat O</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partides</translation>
    </message>
    <message>
        <source>you won %1</source>
        <extracomment>A count of the score, read aloud: &quot;you won 1&quot;.</extracomment>
        <translation>heu guanyat %1</translation>
    </message>
    <message>
        <source>drawn %1</source>
        <extracomment>A count of the score, read aloud: &quot;drawn 0&quot;.</extracomment>
        <translation>empats %1</translation>
    </message>
    <message>
        <source>the computer won %1</source>
        <extracomment>A count of the score, read aloud: &quot;the computer won 0&quot;.</extracomment>
        <translation>l&apos;ordinador ha guanyat %1</translation>
    </message>
    <message>
        <source>X won %1</source>
        <extracomment>A count of the score, read aloud: &quot;X won 1&quot;.</extracomment>
        <translation>X ha guanyat %1</translation>
    </message>
    <message>
        <source>O won %1</source>
        <extracomment>A count of the score, read aloud: &quot;O won 0&quot;.</extracomment>
        <translation>O ha guanyat %1</translation>
    </message>
    <message>
        <source>&amp;Reset scores</source>
        <extracomment>The score dialog&apos;s button; &amp; marks its access letter.</extracomment>
        <translation>&amp;Posa a zero la puntuació</translation>
    </message>
    <message>
        <source>Reset scores</source>
        <translation>Posa a zero la puntuació</translation>
    </message>
    <message>
        <source>Set every count of the score back to 0? This cannot be undone.</source>
        <translation>Voleu posar a 0 tots els comptadors de la puntuació? No es pot desfer.</translation>
    </message>
    <message>
        <source>The score is reset: every count is 0.</source>
        <translation>S&apos;ha posat a zero la puntuació: tots els comptadors són a 0.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quoxel: the settings in %1 are not a regular file; the game starts as new and leaves it as it is</source>
        <translation>quoxel: la configuració de %1 no és un fitxer normal; el joc comença amb la configuració inicial i deixa el fitxer tal com és</translation>
    </message>
    <message>
        <source>quoxel: the settings in %1 are larger than the game ever writes; the game starts as new and leaves them as they are</source>
        <translation>quoxel: la configuració de %1 ocupa més del que el joc arriba a escriure; el joc comença amb la configuració inicial i la deixa tal com és</translation>
    </message>
    <message>
        <source>quoxel: cannot read the settings in %1; the game starts as new</source>
        <translation>quoxel: no es pot llegir la configuració de %1; el joc comença amb la configuració inicial</translation>
    </message>
    <message>
        <source>quoxel: cannot keep the settings in %1 (%2); the change is not saved</source>
        <translation>quoxel: no es pot desar la configuració a %1 (%2); el canvi no es desa</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>%1, row %2 column %3</source>
        <extracomment>A mark just written; %1 is &quot;X&quot; or &quot;O&quot;, %2 and %3 the cell&apos;s row and column.</extracomment>
        <translation>%1, fila %2, columna %3</translation>
    </message>
    <message>
        <source>Computer: %1, row %2 column %3</source>
        <extracomment>The computer&apos;s reply; %1 is &quot;X&quot; or &quot;O&quot;, %2 and %3 the cell&apos;s row and column.</extracomment>
        <translation>Ordinador: %1, fila %2, columna %3</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Empat</translation>
    </message>
    <message>
        <source>The computer wins: %1</source>
        <translation>Ha guanyat l&apos;ordinador: %1</translation>
    </message>
    <message>
        <source>You win: %1</source>
        <translation>Heu guanyat: %1</translation>
    </message>
    <message>
        <source>%1 wins: %2</source>
        <translation>Ha guanyat %1: %2</translation>
    </message>
    <message>
        <source>%1 to play</source>
        <translation>Torn de %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>buida</translation>
    </message>
    <message>
        <source>Row %1: %2, %3, %4</source>
        <translation>Fila %1: %2, %3, %4</translation>
    </message>
    <message>
        <source>Hint: %1. Played well from here, this wins</source>
        <extracomment>A hint where the side to move can force a win; %1 is the cell.</extracomment>
        <translation>Pista: %1. Amb bon joc a partir d&apos;aquí, aquesta jugada guanya</translation>
    </message>
    <message>
        <source>Hint: %1. The game is lost against best play; this holds out longest</source>
        <extracomment>A hint where best play by the other side wins whatever is played; %1 is the cell.</extracomment>
        <translation>Pista: %1. Amb el millor joc del contrari la partida és perduda; aquesta jugada resisteix més</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Pista: %1</translation>
    </message>
    <message>
        <source>No hint: the game is over</source>
        <translation>No hi ha pista: la partida ha acabat</translation>
    </message>
    <message>
        <source>No hint: the board is full</source>
        <translation>No hi ha pista: el tauler és ple</translation>
    </message>
    <message>
        <source>Nothing has been said yet</source>
        <translation>Encara no s&apos;ha dit res</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Partida nova</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <extracomment>%1 is the marks taken back: &quot;X, row 2 column 2; O, row 1 column 1&quot;.</extracomment>
        <translation>Desfet: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <extracomment>%1 is the marks put back: &quot;X, row 2 column 2; O, row 1 column 1&quot;.</extracomment>
        <translation>Refet: %1</translation>
    </message>
    <message>
        <source>%1: on</source>
        <extracomment>%1 is an option of the menu, just ticked: &quot;Never lose: on&quot;.</extracomment>
        <translation>%1: activat</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>%1 is an option of the menu, just unticked: &quot;Never lose: off&quot;.</extracomment>
        <translation>%1: desactivat</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>la fila %1, columna %2</translation>
    </message>
    <message>
        <source>diagonal from top left</source>
        <translation>la diagonal des de la cantonada superior esquerra</translation>
    </message>
    <message>
        <source>diagonal from top right</source>
        <translation>la diagonal des de la cantonada superior dreta</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>la fila %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>la columna %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Your settings and score cannot be kept: %1. The game goes on, and tries again at each change.</source>
        <translation>No es poden desar la vostra configuració i la puntuació: %1. El joc continua i ho torna a provar a cada canvi.</translation>
    </message>
    <message>
        <source>Your settings and score are kept again.</source>
        <translation>La vostra configuració i la puntuació es tornen a desar.</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>Right-click or press the Menu key for the menu</source>
        <translation>Feu clic amb el botó dret o premeu la tecla Menú per obrir el menú</translation>
    </message>
    <message>
        <source>Two people take turns at this window</source>
        <translation>Dues persones juguen per torns en aquesta finestra</translation>
    </message>
    <message>
        <source>You play against the computer</source>
        <translation>Jugueu contra l&apos;ordinador</translation>
    </message>
    <message>
        <source>The computer makes the first move of every new game; a change starts a new game</source>
        <translation>L&apos;ordinador fa la primera jugada de cada partida nova; canviar-ho comença una partida nova</translation>
    </message>
    <message>
        <source>Start a new game; Undo brings this one back</source>
        <translation>Comença una partida nova; Desfés la recupera</translation>
    </message>
    <message>
        <source>The computer&apos;s reasoning in this game, line by line</source>
        <translation>El raonament de l&apos;ordinador en aquesta partida, línia per línia</translation>
    </message>
    <message>
        <source>The mark the next move writes</source>
        <translation>La marca que escriurà la jugada següent</translation>
    </message>
    <message>
        <source>The level does not apply while &quot;Never lose&quot; is on: the computer plays perfectly</source>
        <translation>El nivell no s&apos;aplica mentre «No perdre mai» està activat: l&apos;ordinador juga perfectament</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Spiel</source>
        <extracomment>The title of the group of options beside the board (the English text is German for &quot;game&quot;).</extracomment>
        <translation>Partida</translation>
    </message>
    <message>
        <source>Human VS Human</source>
        <extracomment>A radio button 121 pixels wide, its circle included.</extracomment>
        <translation>Dos jugadors</translation>
    </message>
    <message>
        <source>Human VS CPU</source>
        <extracomment>A radio button 97 pixels wide, its circle included.</extracomment>
        <translation>Contra l&apos;ordinador</translation>
    </message>
    <message>
        <source>CPU starts</source>
        <extracomment>A check box 89 pixels wide, its box included: the computer makes the first move of every game.</extracomment>
        <translation>Surt l&apos;ordinador</translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>Above the computer&apos;s level slider, 29 pixels wide.</extracomment>
        <translation>Nivell:</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>The button that starts a new game.</extracomment>
        <translation>Reinicia</translation>
    </message>
    <message>
        <source>Next:</source>
        <extracomment>In large letters before the mark that is played next, 80 pixels wide: a short word.</extracomment>
        <translation>Torn:</translation>
    </message>
</context>
</TS>
