<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Actions</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>About Quoxel</source>
        <translation>Acerca de Quoxel</translation>
    </message>
    <message>
        <source>Noughts and crosses against a friend or the computer.</source>
        <translation>Tres en raya contra un amigo o contra el ordenador.</translation>
    </message>
    <message>
        <source>MIT licence. Copyright (c) 2026 The Quoxel developers.</source>
        <translation>Licencia MIT. Copyright (c) 2026 los desarrolladores de Quoxel.</translation>
    </message>
    <message>
        <source>Open this window&apos;s menu</source>
        <translation>Abrir el menú de esta ventana</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>Partida nu&amp;eva</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>Read the &amp;board</source>
        <translation>Leer el ta&amp;blero</translation>
    </message>
    <message>
        <source>Sa&amp;y that again</source>
        <translation>&amp;Repetir el último aviso</translation>
    </message>
    <message>
        <source>&amp;Computer&apos;s reasoning</source>
        <translation>Razonamiento del &amp;ordenador</translation>
    </message>
    <message>
        <source>Show the computer&apos;s &amp;last move</source>
        <translation>Mostrar la ú&amp;ltima jugada del ordenador</translation>
    </message>
    <message>
        <source>&amp;Pause before the computer replies</source>
        <translation>Hacer una pausa antes de &amp;que responda el ordenador</translation>
    </message>
    <message>
        <source>Ne&amp;ver lose</source>
        <translation>&amp;Nunca perder</translation>
    </message>
    <message>
        <source>&amp;Score</source>
        <translation>P&amp;untuación</translation>
    </message>
    <message>
        <source>Re&amp;member my settings</source>
        <translation>Recordar &amp;mis ajustes</translation>
    </message>
    <message>
        <source>Ho&amp;w to play</source>
        <translation>Cómo se &amp;juega</translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation>A&amp;tajos de teclado</translation>
    </message>
    <message>
        <source>&amp;About Quoxel</source>
        <translation>&amp;Acerca de Quoxel</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sal&amp;ir</translation>
    </message>
    <message>
        <source>R&amp;edo</source>
        <translation>Reha&amp;cer</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Widget style: Fusion, Windows, ...</source>
        <translation>Estilo de los widgets: Fusion, Windows, …</translation>
    </message>
    <message>
        <source>A Qt style sheet for the window.</source>
        <translation>Una hoja de estilo de Qt para la ventana.</translation>
    </message>
    <message>
        <source>Print how many widgets were left at exit.</source>
        <translation>Mostrar al salir cuántos widgets quedaban.</translation>
    </message>
    <message>
        <source>Noughts and crosses against a friend or the computer.</source>
        <translation>Tres en raya contra un amigo o contra el ordenador.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>quoxel: %1 Try &apos;quoxel --help&apos;.</source>
        <translation>quoxel: %1 Prueba «quoxel --help».</translation>
    </message>
    <message>
        <source>the platform %1 with no display (DISPLAY is not set)</source>
        <extracomment>A platform tried, put after &quot;with&quot; in &quot;quoxel: cannot open a window with %1&quot;.</extracomment>
        <translation>la plataforma %1 sin pantalla (la variable DISPLAY no está definida)</translation>
    </message>
    <message>
        <source>the platform %1 on the display %2</source>
        <extracomment>A platform tried, %2 the display&apos;s name (&quot;:0&quot;, &quot;wayland-0&quot;).</extracomment>
        <translation>la plataforma %1 en la pantalla %2</translation>
    </message>
    <message>
        <source>the platform %1</source>
        <translation>la plataforma %1</translation>
    </message>
    <message>
        <source>%1, nor with %2</source>
        <extracomment>Two or more platforms tried: %1 those before (itself this text where three were tried), %2 the next one.</extracomment>
        <translation>%1, ni con %2</translation>
    </message>
    <message>
        <source>quoxel: cannot open a window with %1</source>
        <translation>quoxel: no se puede abrir una ventana con %1</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a scale factor from 0.1 to 10; ignored</source>
        <translation>quoxel: %1=%2 no es un factor de escala entre 0,1 y 10; se ignora</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a list of scale factors from 0.1 to 10; ignored</source>
        <translation>quoxel: %1=%2 no es una lista de factores de escala entre 0,1 y 10; se ignora</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a DPI from 10 to 960; ignored</source>
        <translation>quoxel: %1=%2 no es un valor de PPP entre 10 y 960; se ignora</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>The game</source>
        <translation>El juego</translation>
    </message>
    <message>
        <source>Two sides write X and O on the board in turn. The first to fill a row, a column or a diagonal with its mark wins; a full board without such a line is a draw, &quot;Nobody has won&quot;.</source>
        <translation>Dos bandos escriben por turnos X y O en el tablero. Gana el primero que completa una fila, una columna o una diagonal con su marca; un tablero lleno sin ninguna línea así es un empate, «Nadie ha ganado».</translation>
    </message>
    <message>
        <source>Click a free cell, or press its digit (1 to 9 in reading order, the keypad as it is laid out), to write the mark shown after &quot;Next:&quot;. A taken cell, or a click once the game is over, is answered by a message and changes nothing.</source>
        <translation>Haz clic en una casilla libre o pulsa su número (del 1 al 9 en orden de lectura, o en el teclado numérico según su disposición) para escribir en ella la marca que aparece tras «Turno:». Si la casilla está ocupada o la partida ya ha terminado, aparece un mensaje y no cambia nada.</translation>
    </message>
    <message>
        <source>Against the computer or a friend</source>
        <translation>Contra el ordenador o contra un amigo</translation>
    </message>
    <message>
        <source>&quot;Human VS CPU&quot;, the mode at start: you play against the computer, which answers each of your moves at once. &quot;Human VS Human&quot;: two people take turns at this window. The mode can change in the middle of a game; the board stays.</source>
        <translation>«Contra el ordenador», el modo al empezar: juegas contra el ordenador, que responde al instante a cada una de tus jugadas. «Dos jugadores»: dos personas juegan por turnos en esta ventana. El modo puede cambiarse en mitad de una partida; el tablero se mantiene.</translation>
    </message>
    <message>
        <source>The levels</source>
        <translation>Los niveles</translation>
    </message>
    <message>
        <source>The slider sets how the computer plays, from &quot;Easy&quot; (level 0) to &quot;Hard&quot; (level 3, the level at start):</source>
        <translation>El control deslizante fija cómo juega el ordenador, de «Fácil» (nivel 0) a «Difícil» (nivel 3, el nivel inicial):</translation>
    </message>
    <message>
        <source>Who starts, and with which mark</source>
        <translation>Quién empieza y con qué marca</translation>
    </message>
    <message>
        <source>&quot;Reset&quot;, or %1, starts a new game. It opens with the mark the last game ended on, so the next game may start with O rather than X: the mark after &quot;Next:&quot; is the one the first move writes.</source>
        <translation>«Reiniciar», o %1, empieza una partida nueva. Esta empieza con la marca con la que terminó la anterior, así que puede empezar con O en lugar de X: la marca que aparece tras «Turno:» es la que escribe la primera jugada.</translation>
    </message>
    <message>
        <source>When &quot;CPU starts&quot; is ticked, the computer makes the first move of every new game. Ticking or unticking it starts a new game.</source>
        <translation>Cuando la opción «Sale el ordenador» está marcada, el ordenador hace la primera jugada de cada partida nueva. Marcarla o desmarcarla empieza una partida nueva.</translation>
    </message>
    <message>
        <source>The log and the computer&apos;s reasoning</source>
        <translation>El registro y el razonamiento del ordenador</translation>
    </message>
    <message>
        <source>The box at the bottom is the computer&apos;s log: as it moves, it lists the strategies it tries, drops or plays, in its own words, and a last line &quot;Anylse:&quot; or &quot;Analyse:&quot; with the board read as a number.</source>
        <translation>El cuadro de abajo es el registro del ordenador: mientras juega, enumera con sus propias palabras las estrategias que intenta, descarta o juega, y acaba con una línea «Análisis:» que da el tablero leído como un número.</translation>
    </message>
    <message>
        <source>Help while you play</source>
        <translation>Ayuda mientras juegas</translation>
    </message>
    <message>
        <source>%1 undoes: against the computer your move and its reply, between people one mark; after a new game it brings the last game back whole. %2 redoes.</source>
        <translation>%1 deshace: contra el ordenador, tu jugada y su respuesta; entre dos personas, una marca; tras una partida nueva, recupera entera la última partida. %2 rehace.</translation>
    </message>
    <message>
        <source>The menu</source>
        <translation>El menú</translation>
    </message>
    <message>
        <source>Right-click anywhere in the window but the log, or press the Menu key or %1, for the window&apos;s menu: a new game, undo and redo, the hint, the computer&apos;s reasoning, the options, the score, this help and the list of keys.</source>
        <translation>Haz clic derecho en cualquier parte de la ventana salvo en el registro, o pulsa la tecla Menú o %1, para abrir el menú de la ventana: una partida nueva, deshacer y rehacer, la pista, el razonamiento del ordenador, las opciones, la puntuación, esta ayuda y la lista de teclas.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Cómo se juega</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;: %2.</source>
        <extracomment>A level of How to play&apos;s list: %1 the level&apos;s name, %2 what the computer does at it.</extracomment>
        <translation>&lt;b&gt;%1&lt;/b&gt;: %2.</translation>
    </message>
    <message>
        <source>%1 gives a hint: the focus moves to the best cell for the side to move, which is ringed until the next move, and a note at the cell names it, with what best play holds from there when it is a win or a loss.</source>
        <translation>%1 da una pista: el foco pasa a la mejor casilla para el bando al que le toca, que queda rodeada con un círculo hasta la siguiente jugada, y una nota junto a ella la nombra y, si el mejor juego lleva desde ahí a una victoria o a una derrota, lo indica.</translation>
    </message>
    <message>
        <source>%1 reads the whole board row by row, and %2 says the last announcement again, to a screen reader and as a note over the board.</source>
        <translation>%1 lee todo el tablero fila a fila y %2 repite el último aviso, al lector de pantalla y en una nota sobre el tablero.</translation>
    </message>
    <message>
        <source>&quot;Never lose&quot;, in the menu, has the computer play perfectly, so that it never loses: a partner to learn against. The level slider is set aside while it is on, and its games count in a row of their own in the score.</source>
        <translation>«Nunca perder», en el menú, hace que el ordenador juegue a la perfección, de modo que nunca pierde: un rival con el que aprender. Mientras está activado, el control de nivel no se tiene en cuenta, y sus partidas cuentan en una fila propia de la puntuación.</translation>
    </message>
    <message>
        <source>The log names a cell by two digits, its row and then its column: &quot;13&quot; is row 1, column 3. Its defence lines check the rows as &quot;Strategy 1&quot; to &quot;Strategy 3&quot; and the columns as &quot;Row 1&quot; to &quot;Row 3&quot;, so &quot;Leak in Row2 found&quot; may mean row 2 or column 2; the reasoning window says which, in plain words.</source>
        <translation>El registro nombra una casilla con dos cifras, primero la fila y luego la columna: «13» es la fila 1, columna 3. Al defender, revisa las filas como «Estrategia 1» a «Estrategia 3» y las columnas como «Fila 1» a «Fila 3», así que «Hueco encontrado en la fila 2» puede referirse a la fila 2 o a la columna 2; la ventana de razonamiento dice cuál, con palabras claras.</translation>
    </message>
    <message>
        <source>&quot;Computer&apos;s reasoning&quot; (%1) tells the game in a window of its own, move by move: the level and the strategy of each of the computer&apos;s marks, the cells it weighed, and whether each move, yours too, kept the win or the draw, with the idea behind it: a win missed, a threat not blocked, two lines at once made or allowed, the only move that held the draw. Its last card tells how the game ended.</source>
        <translation>«Razonamiento del ordenador» (%1) cuenta la partida jugada a jugada en una ventana propia: el nivel y la estrategia de cada marca del ordenador, las casillas que consideró y si cada jugada, también las tuyas, mantuvo la victoria o el empate, con la idea que hay detrás: una victoria desaprovechada, una amenaza sin bloquear, dos líneas a la vez hechas o permitidas, la única jugada que mantenía el empate. Su última tarjeta cuenta cómo terminó la partida.</translation>
    </message>
    <message>
        <source>&quot;Score&quot; (%1) shows the wins, draws and losses against the computer at each level, and the games between two people.</source>
        <translation>«Puntuación» (%1) muestra las victorias, empates y derrotas contra el ordenador en cada nivel, y las partidas entre dos personas.</translation>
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
        <translation>Jugar en la casilla de ese número, en orden de lectura</translation>
    </message>
    <message>
        <source>Keypad 1 … 9</source>
        <translation>Teclado numérico 1 … 9</translation>
    </message>
    <message>
        <source>Play the cell in the keypad&apos;s layout (7 8 9 on top)</source>
        <translation>Jugar en la casilla según la disposición del teclado numérico (7 8 9 arriba)</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Teclas de flecha</translation>
    </message>
    <message>
        <source>Move between the cells</source>
        <translation>Moverse entre las casillas</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Play the cell that has the focus</source>
        <translation>Jugar en la casilla que tiene el foco</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulador</translation>
    </message>
    <message>
        <source>Move through the controls</source>
        <translation>Recorrer los controles</translation>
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
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>Above the level slider&apos;s high end, 23 pixels wide: a word of at most five or six letters. It also names level 3, &quot;Level 3, Hard&quot;.</extracomment>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Level %1, %2</source>
        <extracomment>A level at an end of the slider: %1 its number, %2 the word at that end (&quot;Easy&quot;, &quot;Hard&quot;).</extracomment>
        <translation>Nivel %1, %2</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>takes the centre, then plays along rows and columns; stronger than level 1, weaker than levels 2 and 3</source>
        <translation>toma el centro y luego juega a lo largo de filas y columnas; más fuerte que el nivel 1, más débil que los niveles 2 y 3</translation>
    </message>
    <message>
        <source>takes the first free cell, reading from the top left; the weakest level</source>
        <translation>toma la primera casilla libre, leyendo desde la esquina superior izquierda; el nivel más débil</translation>
    </message>
    <message>
        <source>blocks your lines, and takes a corner when it holds the centre; stronger than levels 0 and 1</source>
        <translation>bloquea tus líneas y toma una esquina cuando tiene el centro; más fuerte que los niveles 0 y 1</translation>
    </message>
    <message>
        <source>completes its own lines, then blocks yours; the strongest level</source>
        <translation>completa sus propias líneas y luego bloquea las tuyas; el nivel más fuerte</translation>
    </message>
</context>
<context>
    <name>Log</name>
    <message>
        <source>Analyse: %1</source>
        <extracomment>The computer&apos;s log; %1 is the board read as one number.</extracomment>
        <translation>Análisis: %1</translation>
    </message>
    <message>
        <source>Anylse: %1</source>
        <extracomment>The computer&apos;s log; %1 is the board read as one number.</extracomment>
        <translation>Análisis: %1</translation>
    </message>
    <message>
        <source>Building Field...</source>
        <translation>Construyendo el tablero…</translation>
    </message>
    <message>
        <source>Low Lewel Choice: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Elección de nivel bajo: %1-%2</translation>
    </message>
    <message>
        <source>Check &quot;Nonsenese&quot; stragety: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Comprobando la estrategia «Sinsentido»: %1-%2</translation>
    </message>
    <message>
        <source>~ Starting Specialstragety ~</source>
        <translation>~ Iniciando la estrategia especial ~</translation>
    </message>
    <message>
        <source>Specialstragety playable in %1 %2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Estrategia especial jugable en %1 %2</translation>
    </message>
    <message>
        <source>Specialstragety playable in%1 3</source>
        <extracomment>%1 is the row of a cell in the third column.</extracomment>
        <translation>Estrategia especial jugable en %1 3</translation>
    </message>
    <message>
        <source>~ Starting defence~</source>
        <translation>~ Iniciando la defensa ~</translation>
    </message>
    <message>
        <source>Checking Strategy %1 for leaks</source>
        <extracomment>%1 is a row of the board, which the log calls a strategy.</extracomment>
        <translation>Comprobando si la estrategia %1 tiene huecos</translation>
    </message>
    <message>
        <source>Checking Row %1 for leaks</source>
        <extracomment>%1 is a column of the board, which the log calls a row.</extracomment>
        <translation>Comprobando si la fila %1 tiene huecos</translation>
    </message>
    <message>
        <source>Leak in Row%1 found</source>
        <extracomment>%1 is the row or the column that was checked.</extracomment>
        <translation>Hueco encontrado en la fila %1</translation>
    </message>
    <message>
        <source>Checking Strategy 11-22-33 for leaks</source>
        <translation>Comprobando si la estrategia 11-22-33 tiene huecos</translation>
    </message>
    <message>
        <source>Leak in Stragety 11-22-33 found!</source>
        <translation>¡Hueco encontrado en la estrategia 11-22-33!</translation>
    </message>
    <message>
        <source>Checking Strategy 13-22-33 for leaks</source>
        <translation>Comprobando si la estrategia 13-22-33 tiene huecos</translation>
    </message>
    <message>
        <source>Possibility to defend in: %1</source>
        <extracomment>%1 is the free cell&apos;s place in its row or column.</extracomment>
        <translation>Posibilidad de defender en: %1</translation>
    </message>
    <message>
        <source>Possibility to defend in: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Posibilidad de defender en: %1-%2</translation>
    </message>
    <message>
        <source>~ No need of defence ~</source>
        <translation>~ No hace falta defender ~</translation>
    </message>
    <message>
        <source>~ Starting Cross strageties ~</source>
        <translation>~ Iniciando las estrategias «Cruz» ~</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 13-22-31 inizialised:</source>
        <translation>Estrategia «Cruz» 13-22-31 iniciada:</translation>
    </message>
    <message>
        <source>Playing Stragety 13-22-31</source>
        <translation>Jugando la estrategia 13-22-31</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 13-22-31 canceled!</source>
        <translation>¡Estrategia «Cruz» 13-22-31 cancelada!</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 31-13-13 inizialised:</source>
        <translation>Estrategia «Cruz» 31-13-13 iniciada:</translation>
    </message>
    <message>
        <source>Playing Stragety 31-13-13</source>
        <translation>Jugando la estrategia 31-13-13</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 31-13-13 canceled</source>
        <translation>Estrategia «Cruz» 31-13-13 cancelada</translation>
    </message>
    <message>
        <source>Stragety 33-11-11 inizialised:</source>
        <translation>Estrategia 33-11-11 iniciada:</translation>
    </message>
    <message>
        <source>Playing Stragety 11-22-33</source>
        <translation>Jugando la estrategia 11-22-33</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 33-11-11 canceled</source>
        <translation>Estrategia «Cruz» 33-11-11 cancelada</translation>
    </message>
    <message>
        <source>Stragety 11-33-33 inizialised:</source>
        <translation>Estrategia 11-33-33 iniciada:</translation>
    </message>
    <message>
        <source>Playing Stragety 11-33-33</source>
        <translation>Jugando la estrategia 11-33-33</translation>
    </message>
    <message>
        <source>~ Cross-Stragety failed! ~</source>
        <translation>~ ¡La estrategia «Cruz» ha fallado! ~</translation>
    </message>
    <message>
        <source>~ Starting stragety &quot;Horizontal&quot; ~</source>
        <translation>~ Iniciando la estrategia «Horizontal» ~</translation>
    </message>
    <message>
        <source>Playing stragety &quot;Horizontal&quot; in %1</source>
        <extracomment>%1 is a row of the board.</extracomment>
        <translation>Jugando la estrategia «Horizontal» en %1</translation>
    </message>
    <message>
        <source>~ Stragety &quot;Horizontal&quot; failed ~</source>
        <translation>~ La estrategia «Horizontal» ha fallado ~</translation>
    </message>
    <message>
        <source>~ Begin stragety &quot;Vertical&quot; ~</source>
        <translation>~ Iniciando la estrategia «Vertical» ~</translation>
    </message>
    <message>
        <source>Playing Stragety &quot;Vertical&quot; in %1</source>
        <extracomment>%1 is a column of the board.</extracomment>
        <translation>Jugando la estrategia «Vertical» en %1</translation>
    </message>
    <message>
        <source>~ Strategy &quot;Vertical&quot; failed ~</source>
        <translation>~ La estrategia «Vertical» ha fallado ~</translation>
    </message>
    <message>
        <source>Perfect play</source>
        <extracomment>A line of the computer&apos;s log while &quot;Never lose&quot; is on, in place of its strategies&apos; lines.</extracomment>
        <translation>Juego perfecto</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Fild is already occupied!</source>
        <extracomment>A click on a cell that already holds a mark.</extracomment>
        <translation>¡La casilla ya está ocupada!</translation>
    </message>
    <message>
        <source>The game has ended!</source>
        <extracomment>A click on the board after the game has ended.</extracomment>
        <translation>¡La partida ha terminado!</translation>
    </message>
    <message>
        <source>A new game will be started!</source>
        <translation>¡Va a empezar una partida nueva!</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Computer&apos;s log</source>
        <translation>Registro del ordenador</translation>
    </message>
    <message>
        <source>Computer&apos;s log, up and down</source>
        <translation>Registro del ordenador, arriba y abajo</translation>
    </message>
    <message>
        <source>Computer&apos;s log, left and right</source>
        <translation>Registro del ordenador, izquierda y derecha</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a free cell holds.</extracomment>
        <translation>vacía</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell of the board; %3 is its mark or &quot;empty&quot;.</extracomment>
        <translation>Fila %1, columna %2: %3</translation>
    </message>
    <message>
        <source>Winning line</source>
        <translation>Línea ganadora</translation>
    </message>
    <message>
        <source>No result yet</source>
        <translation>Todavía no hay resultado</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <translation>Resultado: %1</translation>
    </message>
    <message>
        <source>Next mark: %1</source>
        <translation>Siguiente marca: %1</translation>
    </message>
    <message>
        <source>placed by the computer</source>
        <translation>colocada por el ordenador</translation>
    </message>
    <message>
        <source>Winning line, %1</source>
        <translation>Línea ganadora: %1</translation>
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
        <translation>Completó su propia línea: fila %1</translation>
    </message>
    <message>
        <source>Completed its own line: column %1</source>
        <translation>Completó su propia línea: columna %1</translation>
    </message>
    <message>
        <source>Blocked your line in row %1 at column %2</source>
        <translation>Bloqueó tu línea en la fila %1, columna %2</translation>
    </message>
    <message>
        <source>Blocked your line in column %1 at row %2</source>
        <translation>Bloqueó tu línea en la columna %1, fila %2</translation>
    </message>
    <message>
        <source>Built on its own mark in column %1: %2</source>
        <translation>Jugó junto a su propia marca en la columna %1: %2</translation>
    </message>
    <message>
        <source>Started on row %1, which was empty: %2</source>
        <translation>Empezó en la fila %1, que estaba vacía: %2</translation>
    </message>
    <message>
        <source>Built on its own mark in row %1: %2</source>
        <translation>Jugó junto a su propia marca en la fila %1: %2</translation>
    </message>
    <message>
        <source>The board was full: it placed nothing</source>
        <translation>El tablero estaba lleno: no colocó nada</translation>
    </message>
    <message>
        <source>At level 1 it takes the first free cell: %1</source>
        <translation>En el nivel 1 toma la primera casilla libre: %1</translation>
    </message>
    <message>
        <source>Took the centre: it was free</source>
        <translation>Tomó el centro: estaba libre</translation>
    </message>
    <message>
        <source>Took the first free cell, %1: nothing else applied</source>
        <translation>Tomó la primera casilla libre, %1: no se podía aplicar nada más</translation>
    </message>
    <message>
        <source>first free cell</source>
        <translation>primera casilla libre</translation>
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
        <translation>centro</translation>
    </message>
    <message>
        <source>cross</source>
        <translation>cruz</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>horizontal</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>vertical</translation>
    </message>
    <message>
        <source>last resort</source>
        <translation>último recurso</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Kept the win</source>
        <translation>Mantuvo la victoria</translation>
    </message>
    <message>
        <source>Kept the draw</source>
        <translation>Mantuvo el empate</translation>
    </message>
    <message>
        <source>The game was already lost</source>
        <translation>La partida ya estaba perdida</translation>
    </message>
    <message>
        <source>A mistake: after this the game can only be drawn; %1 would have kept the win</source>
        <translation>Un error: después de esto la partida solo podía acabar en empate; jugar en %1 habría mantenido la victoria</translation>
    </message>
    <message>
        <source>A mistake: after this you could force a win; %1 would have kept the win</source>
        <translation>Un error: después de esto podías forzar la victoria; jugar en %1 habría mantenido la victoria</translation>
    </message>
    <message>
        <source>A mistake: after this you could force a win; %1 would have held the draw</source>
        <translation>Un error: después de esto podías forzar la victoria; jugar en %1 habría asegurado el empate</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could force a win; %1 would have kept the win</source>
        <translation>Un error: después de esto el ordenador podía forzar la victoria; jugar en %1 habría mantenido la victoria</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could force a win; %1 would have held the draw</source>
        <translation>Un error: después de esto el ordenador podía forzar la victoria; jugar en %1 habría asegurado el empate</translation>
    </message>
    <message>
        <source>A mistake: after this %2 could force a win; %1 would have kept the win</source>
        <translation>Un error: después de esto %2 podía forzar la victoria; jugar en %1 habría mantenido la victoria</translation>
    </message>
    <message>
        <source>A mistake: after this %2 could force a win; %1 would have held the draw</source>
        <translation>Un error: después de esto %2 podía forzar la victoria; jugar en %1 habría asegurado el empate</translation>
    </message>
    <message>
        <source>Completed a line at %1 and won</source>
        <translation>Completó una línea en %1 y ganó</translation>
    </message>
    <message>
        <source>Perfect play: won at %1</source>
        <translation>Juego perfecto: ganó en %1</translation>
    </message>
    <message>
        <source>Perfect play: kept the win</source>
        <translation>Juego perfecto: mantuvo la victoria</translation>
    </message>
    <message>
        <source>Perfect play: held out as long as it could</source>
        <translation>Juego perfecto: resistió todo lo que pudo</translation>
    </message>
    <message>
        <source>Perfect play: kept the draw</source>
        <translation>Juego perfecto: mantuvo el empate</translation>
    </message>
    <message>
        <source>perfect play</source>
        <translation>juego perfecto</translation>
    </message>
    <message>
        <source>Blocked your line on the diagonal from top left at %1</source>
        <translation>Bloqueó tu línea en la diagonal desde la esquina superior izquierda, en %1</translation>
    </message>
    <message>
        <source>Blocked your line on the diagonal from top right at %1</source>
        <translation>Bloqueó tu línea en la diagonal desde la esquina superior derecha, en %1</translation>
    </message>
    <message>
        <source>Took the corner at %1: its opposite corner was free</source>
        <translation>Tomó la esquina de %1: la esquina opuesta estaba libre</translation>
    </message>
    <message>
        <source>Took the corner at %1</source>
        <translation>Tomó la esquina de %1</translation>
    </message>
    <message>
        <source>Took the corner at %1: it already held the opposite corner, at %2</source>
        <translation>Tomó la esquina de %1: ya tenía la esquina opuesta, en %2</translation>
    </message>
    <message>
        <source>A mistake: you could have won at once at %1, completing %2</source>
        <translation>Un error: podías ganar inmediatamente en %1, completando %2</translation>
    </message>
    <message>
        <source>A mistake: it could have won at once at %1, completing %2</source>
        <translation>Un error: podía ganar inmediatamente en %1, completando %2</translation>
    </message>
    <message>
        <source>A mistake: %3 could have won at once at %1, completing %2</source>
        <translation>Un error: %3 podía ganar inmediatamente en %1, completando %2</translation>
    </message>
    <message>
        <source>A mistake: the computer threatened %1, and only %2 stopped it</source>
        <translation>Un error: el ordenador amenazaba %1, y solo una marca en %2 lo impedía</translation>
    </message>
    <message>
        <source>A mistake: you threatened %1, and only %2 stopped it</source>
        <translation>Un error: amenazabas %1, y solo una marca en %2 lo impedía</translation>
    </message>
    <message>
        <source>A mistake: %3 threatened %1, and only %2 stopped it</source>
        <translation>Un error: %3 amenazaba %1, y solo una marca en %2 lo impedía</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Un error: después de esto el ordenador podía hacer dos líneas a la vez en %1 (%2 y %3), y solo se puede bloquear una</translation>
    </message>
    <message>
        <source>A mistake: after this you could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Un error: después de esto podías hacer dos líneas a la vez en %1 (%2 y %3), y solo se puede bloquear una</translation>
    </message>
    <message>
        <source>A mistake: after this %4 could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Un error: después de esto %4 podía hacer dos líneas a la vez en %1 (%2 y %3), y solo se puede bloquear una</translation>
    </message>
    <message>
        <source>Completed %1 and won</source>
        <translation>Completó %1 y ganó</translation>
    </message>
    <message>
        <source>Made two lines at once, %1 and %2: only one can be blocked</source>
        <translation>Hizo dos líneas a la vez, %1 y %2: solo se puede bloquear una</translation>
    </message>
    <message>
        <source>Kept the draw: the only move that did</source>
        <translation>Mantuvo el empate: era la única jugada que lo lograba</translation>
    </message>
    <message>
        <source>Result: a draw, the board full and no line complete</source>
        <translation>Resultado: empate, con el tablero lleno y ninguna línea completa</translation>
    </message>
    <message>
        <source>Result: you won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Resultado: ganaste completando %1 en %2, tras dos líneas a la vez en %3</translation>
    </message>
    <message>
        <source>Result: you won, completing %1 at %2</source>
        <translation>Resultado: ganaste completando %1 en %2</translation>
    </message>
    <message>
        <source>Result: the computer won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Resultado: ganó el ordenador completando %1 en %2, tras dos líneas a la vez en %3</translation>
    </message>
    <message>
        <source>Result: the computer won, completing %1 at %2</source>
        <translation>Resultado: ganó el ordenador completando %1 en %2</translation>
    </message>
    <message>
        <source>Result: %4 won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Resultado: ganó %4 completando %1 en %2, tras dos líneas a la vez en %3</translation>
    </message>
    <message>
        <source>Result: %3 won, completing %1 at %2</source>
        <translation>Resultado: ganó %3 completando %1 en %2</translation>
    </message>
    <message>
        <source>Set up two lines at once: once %1 is blocked at %2, a mark at %3 makes two</source>
        <translation>Preparó dos líneas a la vez: una vez bloqueada %1 en %2, una marca en %3 hace dos</translation>
    </message>
</context>
<context>
    <name>ReasoningWindow</name>
    <message>
        <source>Move %1: the computer played %2 in %3 at level %4, strategy: %5</source>
        <translation>Jugada %1: el ordenador, en el nivel %4, jugó %2 en %3; estrategia: %5</translation>
    </message>
    <message>
        <source>Move %1: you played %2 in %3</source>
        <translation>Jugada %1: jugaste %2 en %3</translation>
    </message>
    <message>
        <source>Move %1: %2 played in %3</source>
        <translation>Jugada %1: %2 jugó en %3</translation>
    </message>
    <message>
        <source>The game&apos;s first mistake</source>
        <translation>El primer error de la partida</translation>
    </message>
    <message>
        <source>Computer&apos;s reasoning</source>
        <translation>Razonamiento del ordenador</translation>
    </message>
    <message>
        <source>On each small board: the cell played is framed, the cells the computer weighed are shaded, and a better cell is drawn dashed.</source>
        <translation>En cada tablero pequeño, la casilla jugada está enmarcada, las casillas que el ordenador consideró están sombreadas y una casilla mejor aparece con trazo discontinuo.</translation>
    </message>
    <message>
        <source>Moves of this game</source>
        <translation>Jugadas de esta partida</translation>
    </message>
    <message>
        <source>Human VS Human: the computer does not play</source>
        <translation>Dos jugadores: el ordenador no juega</translation>
    </message>
    <message>
        <source>Human VS CPU, the computer at level %1</source>
        <translation>Contra el ordenador, en el nivel %1</translation>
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
        <translation>Todavía no hay jugadas en esta partida.</translation>
    </message>
    <message>
        <source>No mistake so far: every move kept what the position held.</source>
        <translation>Ningún error por ahora: cada jugada mantuvo lo que la posición ofrecía.</translation>
    </message>
    <message>
        <source>The first mistake: move %1, %2 in %3.</source>
        <translation>El primer error: jugada %1, %2 en %3.</translation>
    </message>
    <message>
        <source>Human VS CPU, the computer playing perfectly: Never lose</source>
        <translation>Contra el ordenador, que juega a la perfección («Nunca perder»)</translation>
    </message>
    <message>
        <source>Each card with the lines the computer wrote to its log for that move</source>
        <translation>Cada tarjeta con las líneas que el ordenador escribió en su registro en esa jugada</translation>
    </message>
    <message>
        <source>&amp;Show the log&apos;s lines</source>
        <translation>&amp;Mostrar las líneas del registro</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>%1 has won</source>
        <extracomment>The result, in large letters under the board; %1 is the mark &quot;X&quot; or &quot;O&quot;.</extracomment>
        <translation>%1 ha ganado</translation>
    </message>
    <message>
        <source>Nobody has won</source>
        <translation>Nadie ha ganado</translation>
    </message>
    <message>
        <source>%1 has won!</source>
        <extracomment>The result between two people, in large letters under the board; %1 is the mark &quot;X&quot; or &quot;O&quot;.</extracomment>
        <translation>¡%1 ha ganado!</translation>
    </message>
    <message>
        <source>Nobody has won!</source>
        <translation>¡Nadie ha ganado!</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>Against the computer</source>
        <translation>Contra el ordenador</translation>
    </message>
    <message>
        <source>Between two people</source>
        <translation>Entre dos personas</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>You won</source>
        <translation>Tus victorias</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Empates</translation>
    </message>
    <message>
        <source>The computer won</source>
        <translation>Victorias del ordenador</translation>
    </message>
    <message>
        <source>X won</source>
        <translation>Victorias de X</translation>
    </message>
    <message>
        <source>O won</source>
        <translation>Victorias de O</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>Reset scores</source>
        <translation>Poner la puntuación a cero</translation>
    </message>
    <message>
        <source>Never lose</source>
        <extracomment>The score&apos;s row of the games played while &quot;Never lose&quot; was on.</extracomment>
        <translation>Nunca perder</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A row of the score as a screen reader reads it: %1 the row (&quot;Level 3, Hard&quot;), %2 its first count (&quot;you won 1&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>you won %1</source>
        <extracomment>A count of the score, read aloud: &quot;you won 1&quot;.</extracomment>
        <translation>tus victorias %1</translation>
    </message>
    <message>
        <source>drawn %1</source>
        <extracomment>A count of the score, read aloud: &quot;drawn 0&quot;.</extracomment>
        <translation>empates %1</translation>
    </message>
    <message>
        <source>the computer won %1</source>
        <extracomment>A count of the score, read aloud: &quot;the computer won 0&quot;.</extracomment>
        <translation>victorias del ordenador %1</translation>
    </message>
    <message>
        <source>X won %1</source>
        <extracomment>A count of the score, read aloud: &quot;X won 1&quot;.</extracomment>
        <translation>victorias de X %1</translation>
    </message>
    <message>
        <source>O won %1</source>
        <extracomment>A count of the score, read aloud: &quot;O won 0&quot;.</extracomment>
        <translation>victorias de O %1</translation>
    </message>
    <message>
        <source>Set every count of the score back to 0? This cannot be undone.</source>
        <translation>¿Poner a 0 todos los contadores de la puntuación? No se puede deshacer.</translation>
    </message>
    <message>
        <source>The score is reset: every count is 0.</source>
        <translation>La puntuación se ha puesto a cero: todos los contadores están a 0.</translation>
    </message>
    <message>
        <source>&amp;Reset scores</source>
        <extracomment>The score dialog&apos;s button; &amp; marks its access letter.</extracomment>
        <translation>&amp;Poner la puntuación a cero</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quoxel: cannot read the settings in %1; the game starts as new</source>
        <translation>quoxel: no se pueden leer los ajustes de %1; el juego empieza con los ajustes iniciales</translation>
    </message>
    <message>
        <source>quoxel: the settings in %1 are not a regular file; the game starts as new and leaves it as it is</source>
        <translation>quoxel: los ajustes de %1 no son un archivo normal; el juego empieza con los ajustes iniciales y deja el archivo como está</translation>
    </message>
    <message>
        <source>quoxel: the settings in %1 are larger than the game ever writes; the game starts as new and leaves them as they are</source>
        <translation>quoxel: los ajustes de %1 ocupan más de lo que el juego llega a escribir; el juego empieza con los ajustes iniciales y los deja como están</translation>
    </message>
    <message>
        <source>quoxel: cannot keep the settings in %1 (%2); the change is not saved</source>
        <translation>quoxel: no se pueden guardar los ajustes en %1 (%2); el cambio no se guarda</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>row %1 column %2</source>
        <translation>la fila %1, columna %2</translation>
    </message>
    <message>
        <source>%1, row %2 column %3</source>
        <extracomment>A mark just written; %1 is &quot;X&quot; or &quot;O&quot;, %2 and %3 the cell&apos;s row and column.</extracomment>
        <translation>%1, fila %2, columna %3</translation>
    </message>
    <message>
        <source>Computer: %1, row %2 column %3</source>
        <extracomment>The computer&apos;s reply; %1 is &quot;X&quot; or &quot;O&quot;, %2 and %3 the cell&apos;s row and column.</extracomment>
        <translation>Ordenador: %1, fila %2, columna %3</translation>
    </message>
    <message>
        <source>diagonal from top left</source>
        <translation>la diagonal desde la esquina superior izquierda</translation>
    </message>
    <message>
        <source>diagonal from top right</source>
        <translation>la diagonal desde la esquina superior derecha</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>la fila %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>la columna %1</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Partida nueva</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <extracomment>%1 is the marks taken back: &quot;X, row 2 column 2; O, row 1 column 1&quot;.</extracomment>
        <translation>Deshecho: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <extracomment>%1 is the marks put back: &quot;X, row 2 column 2; O, row 1 column 1&quot;.</extracomment>
        <translation>Rehecho: %1</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Empate</translation>
    </message>
    <message>
        <source>%1 wins: %2</source>
        <translation>Ha ganado %1: %2</translation>
    </message>
    <message>
        <source>The computer wins: %1</source>
        <translation>Ha ganado el ordenador: %1</translation>
    </message>
    <message>
        <source>You win: %1</source>
        <translation>Has ganado: %1</translation>
    </message>
    <message>
        <source>%1 to play</source>
        <translation>Le toca a %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>Row %1: %2, %3, %4</source>
        <translation>Fila %1: %2, %3, %4</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Pista: %1</translation>
    </message>
    <message>
        <source>Nothing has been said yet</source>
        <translation>Todavía no se ha dicho nada</translation>
    </message>
    <message>
        <source>No hint: the game is over</source>
        <translation>No hay pista: la partida ha terminado</translation>
    </message>
    <message>
        <source>No hint: the board is full</source>
        <translation>No hay pista: el tablero está lleno</translation>
    </message>
    <message>
        <source>Hint: %1. Played well from here, this wins</source>
        <extracomment>A hint where the side to move can force a win; %1 is the cell.</extracomment>
        <translation>Pista: %1. Jugando bien a partir de aquí, esta jugada gana</translation>
    </message>
    <message>
        <source>Hint: %1. The game is lost against best play; this holds out longest</source>
        <extracomment>A hint where best play by the other side wins whatever is played; %1 is the cell.</extracomment>
        <translation>Pista: %1. Contra el mejor juego la partida está perdida; esta jugada resiste más tiempo</translation>
    </message>
    <message>
        <source>%1: on</source>
        <extracomment>%1 is an option of the menu, just ticked: &quot;Never lose: on&quot;.</extracomment>
        <translation>%1: activado</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>%1 is an option of the menu, just unticked: &quot;Never lose: off&quot;.</extracomment>
        <translation>%1: desactivado</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Your settings and score cannot be kept: %1. The game goes on, and tries again at each change.</source>
        <translation>No se pueden guardar tus ajustes ni tu puntuación: %1. El juego sigue y lo vuelve a intentar con cada cambio.</translation>
    </message>
    <message>
        <source>Your settings and score are kept again.</source>
        <translation>Tus ajustes y tu puntuación vuelven a guardarse.</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>Right-click or press the Menu key for the menu</source>
        <translation>Clic derecho o tecla Menú para abrir el menú</translation>
    </message>
    <message>
        <source>Two people take turns at this window</source>
        <translation>Dos personas juegan por turnos en esta ventana</translation>
    </message>
    <message>
        <source>You play against the computer</source>
        <translation>Juegas contra el ordenador</translation>
    </message>
    <message>
        <source>The computer makes the first move of every new game; a change starts a new game</source>
        <translation>El ordenador hace la primera jugada de cada partida nueva; cambiar esta opción empieza una partida nueva</translation>
    </message>
    <message>
        <source>Start a new game; Undo brings this one back</source>
        <translation>Empezar una partida nueva; Deshacer recupera la actual</translation>
    </message>
    <message>
        <source>The computer&apos;s reasoning in this game, line by line</source>
        <translation>El razonamiento del ordenador en esta partida, línea a línea</translation>
    </message>
    <message>
        <source>The mark the next move writes</source>
        <translation>La marca que escribirá la próxima jugada</translation>
    </message>
    <message>
        <source>The level does not apply while &quot;Never lose&quot; is on: the computer plays perfectly</source>
        <translation>El nivel no se aplica mientras «Nunca perder» esté activado: el ordenador juega a la perfección</translation>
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
        <translation>Dos jugadores</translation>
    </message>
    <message>
        <source>Human VS CPU</source>
        <extracomment>A radio button 97 pixels wide, its circle included.</extracomment>
        <translation>Contra el ordenador</translation>
    </message>
    <message>
        <source>CPU starts</source>
        <extracomment>A check box 89 pixels wide, its box included: the computer makes the first move of every game.</extracomment>
        <translation>Sale el ordenador</translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>Above the computer&apos;s level slider, 29 pixels wide.</extracomment>
        <translation>Nivel:</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>The button that starts a new game.</extracomment>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Next:</source>
        <extracomment>In large letters before the mark that is played next, 80 pixels wide: a short word.</extracomment>
        <translation>Turno:</translation>
    </message>
</context>
</TS>
