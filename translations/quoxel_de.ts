<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Actions</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>About Quoxel</source>
        <translation>Über Quoxel</translation>
    </message>
    <message>
        <source>Noughts and crosses against a friend or the computer.</source>
        <translation>Tic-Tac-Toe gegen einen Freund oder den Computer.</translation>
    </message>
    <message>
        <source>MIT licence. Copyright (c) 2026 The Quoxel developers.</source>
        <translation>MIT-Lizenz. Copyright (c) 2026 Die Quoxel-Entwickler.</translation>
    </message>
    <message>
        <source>Open this window&apos;s menu</source>
        <translation>Das Menü dieses Fensters öffnen</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Rü&amp;ckgängig</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>Read the &amp;board</source>
        <translation>Spielfeld &amp;vorlesen</translation>
    </message>
    <message>
        <source>Sa&amp;y that again</source>
        <translation>Noch einmal sa&amp;gen</translation>
    </message>
    <message>
        <source>&amp;Computer&apos;s reasoning</source>
        <translation>Überlegungen des Co&amp;mputers</translation>
    </message>
    <message>
        <source>Show the computer&apos;s &amp;last move</source>
        <translation>&amp;Letzten Zug des Computers zeigen</translation>
    </message>
    <message>
        <source>&amp;Pause before the computer replies</source>
        <translation>Vor der Antwort des Computers &amp;kurz warten</translation>
    </message>
    <message>
        <source>Ne&amp;ver lose</source>
        <translation>N&amp;ie verlieren</translation>
    </message>
    <message>
        <source>&amp;Score</source>
        <translation>&amp;Punktestand</translation>
    </message>
    <message>
        <source>Re&amp;member my settings</source>
        <translation>Meine &amp;Einstellungen merken</translation>
    </message>
    <message>
        <source>Ho&amp;w to play</source>
        <translation>Spielanleit&amp;ung</translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation>T&amp;astenkürzel</translation>
    </message>
    <message>
        <source>&amp;About Quoxel</source>
        <translation>&amp;Über Quoxel</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Been&amp;den</translation>
    </message>
    <message>
        <source>R&amp;edo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Widget style: Fusion, Windows, ...</source>
        <translation>Stil der Bedienelemente: Fusion, Windows, …</translation>
    </message>
    <message>
        <source>A Qt style sheet for the window.</source>
        <translation>Ein Qt-Stylesheet für das Fenster.</translation>
    </message>
    <message>
        <source>Print how many widgets were left at exit.</source>
        <translation>Beim Beenden ausgeben, wie viele Widgets übrig waren.</translation>
    </message>
    <message>
        <source>Noughts and crosses against a friend or the computer.</source>
        <translation>Tic-Tac-Toe gegen einen Freund oder den Computer.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>quoxel: %1 Try &apos;quoxel --help&apos;.</source>
        <translation>quoxel: %1 Versuchen Sie „quoxel --help“.</translation>
    </message>
    <message>
        <source>the platform %1 with no display (DISPLAY is not set)</source>
        <extracomment>A platform tried, put after &quot;with&quot; in &quot;quoxel: cannot open a window with %1&quot;.</extracomment>
        <translation>der Plattform %1 ohne Display (die Variable DISPLAY ist nicht gesetzt)</translation>
    </message>
    <message>
        <source>the platform %1 on the display %2</source>
        <extracomment>A platform tried, %2 the display&apos;s name (&quot;:0&quot;, &quot;wayland-0&quot;).</extracomment>
        <translation>der Plattform %1 auf dem Display %2</translation>
    </message>
    <message>
        <source>the platform %1</source>
        <translation>der Plattform %1</translation>
    </message>
    <message>
        <source>%1, nor with %2</source>
        <extracomment>Two or more platforms tried: %1 those before (itself this text where three were tried), %2 the next one.</extracomment>
        <translation>%1, auch nicht mit %2</translation>
    </message>
    <message>
        <source>quoxel: cannot open a window with %1</source>
        <translation>quoxel: Es lässt sich kein Fenster öffnen mit %1</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a scale factor from 0.1 to 10; ignored</source>
        <translation>quoxel: %1=%2 ist kein Skalierungsfaktor von 0,1 bis 10; wird ignoriert</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a list of scale factors from 0.1 to 10; ignored</source>
        <translation>quoxel: %1=%2 ist keine Liste von Skalierungsfaktoren von 0,1 bis 10; wird ignoriert</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a DPI from 10 to 960; ignored</source>
        <translation>quoxel: %1=%2 ist kein DPI-Wert von 10 bis 960; wird ignoriert</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>The game</source>
        <translation>Das Spiel</translation>
    </message>
    <message>
        <source>Two sides write X and O on the board in turn. The first to fill a row, a column or a diagonal with its mark wins; a full board without such a line is a draw, &quot;Nobody has won&quot;.</source>
        <translation>Zwei Seiten setzen abwechselnd X und O auf das Spielfeld. Wer zuerst eine Zeile, eine Spalte oder eine Diagonale mit seinem Zeichen füllt, gewinnt; ein volles Spielfeld ohne eine solche Linie ist ein Unentschieden, „Niemand hat gewonnen“.</translation>
    </message>
    <message>
        <source>Click a free cell, or press its digit (1 to 9 in reading order, the keypad as it is laid out), to write the mark shown after &quot;Next:&quot;. A taken cell, or a click once the game is over, is answered by a message and changes nothing.</source>
        <translation>Klicken Sie auf ein freies Feld oder drücken Sie seine Ziffer (1 bis 9 in Leserichtung, den Ziffernblock so, wie er angeordnet ist), um das Zeichen hinter „Am Zug:“ zu setzen. Ein belegtes Feld oder ein Klick nach Spielende wird mit einer Meldung beantwortet und ändert nichts.</translation>
    </message>
    <message>
        <source>Against the computer or a friend</source>
        <translation>Gegen den Computer oder gegen einen Freund</translation>
    </message>
    <message>
        <source>&quot;Human VS CPU&quot;, the mode at start: you play against the computer, which answers each of your moves at once. &quot;Human VS Human&quot;: two people take turns at this window. The mode can change in the middle of a game; the board stays.</source>
        <translation>„Gegen den Computer“, der Modus beim Start: Der Computer beantwortet jeden Ihrer Züge sofort. „Zwei Spieler“: Zwei Personen spielen abwechselnd an diesem Fenster. Der Modus kann mitten im Spiel wechseln; das Spielfeld bleibt.</translation>
    </message>
    <message>
        <source>The levels</source>
        <translation>Die Stufen</translation>
    </message>
    <message>
        <source>The slider sets how the computer plays, from &quot;Easy&quot; (level 0) to &quot;Hard&quot; (level 3, the level at start):</source>
        <translation>Der Schieberegler bestimmt, wie der Computer spielt, von „Leicht“ (Stufe 0) bis „Schwer“ (Stufe 3, die Stufe beim Start):</translation>
    </message>
    <message>
        <source>Who starts, and with which mark</source>
        <translation>Wer beginnt und mit welchem Zeichen</translation>
    </message>
    <message>
        <source>&quot;Reset&quot;, or %1, starts a new game. It opens with the mark the last game ended on, so the next game may start with O rather than X: the mark after &quot;Next:&quot; is the one the first move writes.</source>
        <translation>„Zurücksetzen“ oder %1 startet ein neues Spiel. Es beginnt mit dem Zeichen, mit dem das letzte Spiel endete; das nächste Spiel kann also mit O statt X beginnen: Der erste Zug setzt das Zeichen hinter „Am Zug:“.</translation>
    </message>
    <message>
        <source>When &quot;CPU starts&quot; is ticked, the computer makes the first move of every new game. Ticking or unticking it starts a new game.</source>
        <translation>Ist „Computer beginnt“ angekreuzt, macht der Computer in jedem neuen Spiel den ersten Zug. Das Ankreuzen oder Abwählen beginnt ein neues Spiel.</translation>
    </message>
    <message>
        <source>The log and the computer&apos;s reasoning</source>
        <translation>Das Protokoll und die Überlegungen des Computers</translation>
    </message>
    <message>
        <source>The box at the bottom is the computer&apos;s log: as it moves, it lists the strategies it tries, drops or plays, in its own words, and a last line &quot;Anylse:&quot; or &quot;Analyse:&quot; with the board read as a number.</source>
        <translation>Der Kasten unten ist das Protokoll des Computers: Während er zieht, zählt er in eigenen Worten die Strategien auf, die er versucht, verwirft oder spielt, und schreibt zuletzt eine Zeile „Analyse:“ mit dem Spielfeld als Zahl.</translation>
    </message>
    <message>
        <source>Help while you play</source>
        <translation>Hilfe beim Spielen</translation>
    </message>
    <message>
        <source>%1 undoes: against the computer your move and its reply, between people one mark; after a new game it brings the last game back whole. %2 redoes.</source>
        <translation>%1 macht rückgängig: gegen den Computer Ihren Zug und seine Antwort, zwischen zwei Personen ein Zeichen; nach einem neuen Spiel holt es das letzte Spiel ganz zurück. %2 stellt wieder her.</translation>
    </message>
    <message>
        <source>The menu</source>
        <translation>Das Menü</translation>
    </message>
    <message>
        <source>Right-click anywhere in the window but the log, or press the Menu key or %1, for the window&apos;s menu: a new game, undo and redo, the hint, the computer&apos;s reasoning, the options, the score, this help and the list of keys.</source>
        <translation>Ein Rechtsklick irgendwo im Fenster außer im Protokoll, die Menütaste oder %1 öffnet das Menü des Fensters: ein neues Spiel, Rückgängig und Wiederherstellen, der Tipp, die Überlegungen des Computers, die Optionen, der Punktestand, diese Hilfe und die Liste der Tasten.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;: %2.</source>
        <extracomment>A level of How to play&apos;s list: %1 the level&apos;s name, %2 what the computer does at it.</extracomment>
        <translation>&lt;b&gt;%1&lt;/b&gt;: %2.</translation>
    </message>
    <message>
        <source>%1 gives a hint: the focus moves to the best cell for the side to move, which is ringed until the next move, and a note at the cell names it, with what best play holds from there when it is a win or a loss.</source>
        <translation>%1 gibt einen Tipp: Der Fokus springt auf das beste Feld für die Seite am Zug, das bis zum nächsten Zug eingekreist bleibt, und ein Hinweis am Feld nennt es und sagt, ob bestes Spiel von dort aus gewinnt oder verliert, wenn eines davon feststeht.</translation>
    </message>
    <message>
        <source>%1 reads the whole board row by row, and %2 says the last announcement again, to a screen reader and as a note over the board.</source>
        <translation>%1 liest das ganze Spielfeld Zeile für Zeile vor, und %2 sagt die letzte Ansage noch einmal – dem Bildschirmleser und als Hinweis über dem Spielfeld.</translation>
    </message>
    <message>
        <source>&quot;Never lose&quot;, in the menu, has the computer play perfectly, so that it never loses: a partner to learn against. The level slider is set aside while it is on, and its games count in a row of their own in the score.</source>
        <translation>„Nie verlieren“ im Menü lässt den Computer perfekt spielen, sodass er nie verliert: ein Gegner zum Lernen. Solange es eingeschaltet ist, ruht der Stufenregler, und diese Spiele zählen im Punktestand in einer eigenen Zeile.</translation>
    </message>
    <message>
        <source>The log names a cell by two digits, its row and then its column: &quot;13&quot; is row 1, column 3. Its defence lines check the rows as &quot;Strategy 1&quot; to &quot;Strategy 3&quot; and the columns as &quot;Row 1&quot; to &quot;Row 3&quot;, so &quot;Leak in Row2 found&quot; may mean row 2 or column 2; the reasoning window says which, in plain words.</source>
        <translation>Das Protokoll nennt ein Feld mit zwei Ziffern, erst die Zeile, dann die Spalte: „13“ ist Zeile 1, Spalte 3. Bei der Verteidigung heißen die Zeilen „Strategie 1“ bis „Strategie 3“ und die Spalten „Zeile 1“ bis „Zeile 3“, daher kann „Lücke in Zeile 2 gefunden“ Zeile 2 oder Spalte 2 bedeuten; das Fenster mit den Überlegungen sagt in klaren Worten, welche.</translation>
    </message>
    <message>
        <source>&quot;Computer&apos;s reasoning&quot; (%1) tells the game in a window of its own, move by move: the level and the strategy of each of the computer&apos;s marks, the cells it weighed, and whether each move, yours too, kept the win or the draw, with the idea behind it: a win missed, a threat not blocked, two lines at once made or allowed, the only move that held the draw. Its last card tells how the game ended.</source>
        <translation>„Überlegungen des Computers“ (%1) erzählt das Spiel Zug für Zug in einem eigenen Fenster: die Stufe und die Strategie jedes Zeichens des Computers, die Felder, die er erwogen hat, und ob jeder Zug, auch Ihrer, den Sieg oder das Unentschieden gewahrt hat, mit dem Gedanken dahinter: ein verpasster Sieg, eine nicht blockierte Drohung, zwei Linien auf einmal, gebildet oder zugelassen, der einzige Zug, der das Unentschieden hielt. Die letzte Karte sagt, wie das Spiel endete.</translation>
    </message>
    <message>
        <source>&quot;Score&quot; (%1) shows the wins, draws and losses against the computer at each level, and the games between two people.</source>
        <translation>„Punktestand“ (%1) zeigt die Siege, Unentschieden und Niederlagen gegen den Computer auf jeder Stufe und die Spiele zwischen zwei Personen.</translation>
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
        <translation>Das Feld mit dieser Nummer spielen, in Leserichtung gezählt</translation>
    </message>
    <message>
        <source>Keypad 1 … 9</source>
        <translation>Ziffernblock 1 … 9</translation>
    </message>
    <message>
        <source>Play the cell in the keypad&apos;s layout (7 8 9 on top)</source>
        <translation>Das Feld in der Anordnung des Ziffernblocks spielen (7 8 9 oben)</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Pfeiltasten</translation>
    </message>
    <message>
        <source>Move between the cells</source>
        <translation>Zwischen den Feldern wechseln</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Play the cell that has the focus</source>
        <translation>Das Feld mit dem Fokus spielen</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Move through the controls</source>
        <translation>Durch die Bedienelemente wechseln</translation>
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
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>Above the level slider&apos;s high end, 23 pixels wide: a word of at most five or six letters. It also names level 3, &quot;Level 3, Hard&quot;.</extracomment>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Level %1, %2</source>
        <extracomment>A level at an end of the slider: %1 its number, %2 the word at that end (&quot;Easy&quot;, &quot;Hard&quot;).</extracomment>
        <translation>Stufe %1 (%2)</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Stufe %1</translation>
    </message>
    <message>
        <source>takes the centre, then plays along rows and columns; stronger than level 1, weaker than levels 2 and 3</source>
        <translation>nimmt die Mitte und spielt dann entlang der Zeilen und Spalten; stärker als Stufe 1, schwächer als die Stufen 2 und 3</translation>
    </message>
    <message>
        <source>takes the first free cell, reading from the top left; the weakest level</source>
        <translation>nimmt das erste freie Feld, von links oben gelesen; die schwächste Stufe</translation>
    </message>
    <message>
        <source>blocks your lines, and takes a corner when it holds the centre; stronger than levels 0 and 1</source>
        <translation>blockiert Ihre Linien und nimmt eine Ecke, wenn der Computer die Mitte schon besetzt hat; stärker als die Stufen 0 und 1</translation>
    </message>
    <message>
        <source>completes its own lines, then blocks yours; the strongest level</source>
        <translation>vervollständigt eigene Linien und blockiert dann Ihre; die stärkste Stufe</translation>
    </message>
</context>
<context>
    <name>Log</name>
    <message>
        <source>Analyse: %1</source>
        <extracomment>The computer&apos;s log; %1 is the board read as one number.</extracomment>
        <translation>Analyse: %1</translation>
    </message>
    <message>
        <source>Anylse: %1</source>
        <extracomment>The computer&apos;s log; %1 is the board read as one number.</extracomment>
        <translation>Analyse: %1</translation>
    </message>
    <message>
        <source>Building Field...</source>
        <translation>Spielfeld wird erfasst …</translation>
    </message>
    <message>
        <source>Low Lewel Choice: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Wahl der niedrigen Stufe: %1-%2</translation>
    </message>
    <message>
        <source>Check &quot;Nonsenese&quot; stragety: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Prüfe Strategie „Unsinn“: %1-%2</translation>
    </message>
    <message>
        <source>~ Starting Specialstragety ~</source>
        <translation>~ Starte Spezialstrategie ~</translation>
    </message>
    <message>
        <source>Specialstragety playable in %1 %2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Spezialstrategie spielbar in %1 %2</translation>
    </message>
    <message>
        <source>Specialstragety playable in%1 3</source>
        <extracomment>%1 is the row of a cell in the third column.</extracomment>
        <translation>Spezialstrategie spielbar in %1 3</translation>
    </message>
    <message>
        <source>~ Starting defence~</source>
        <translation>~ Starte Verteidigung ~</translation>
    </message>
    <message>
        <source>Checking Strategy %1 for leaks</source>
        <extracomment>%1 is a row of the board, which the log calls a strategy.</extracomment>
        <translation>Prüfe Strategie %1 auf Lücken</translation>
    </message>
    <message>
        <source>Checking Row %1 for leaks</source>
        <extracomment>%1 is a column of the board, which the log calls a row.</extracomment>
        <translation>Prüfe Zeile %1 auf Lücken</translation>
    </message>
    <message>
        <source>Leak in Row%1 found</source>
        <extracomment>%1 is the row or the column that was checked.</extracomment>
        <translation>Lücke in Zeile %1 gefunden</translation>
    </message>
    <message>
        <source>Checking Strategy 11-22-33 for leaks</source>
        <translation>Prüfe Strategie 11-22-33 auf Lücken</translation>
    </message>
    <message>
        <source>Leak in Stragety 11-22-33 found!</source>
        <translation>Lücke in Strategie 11-22-33 gefunden!</translation>
    </message>
    <message>
        <source>Checking Strategy 13-22-33 for leaks</source>
        <translation>Prüfe Strategie 13-22-33 auf Lücken</translation>
    </message>
    <message>
        <source>Possibility to defend in: %1</source>
        <extracomment>%1 is the free cell&apos;s place in its row or column.</extracomment>
        <translation>Verteidigung möglich in: %1</translation>
    </message>
    <message>
        <source>Possibility to defend in: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Verteidigung möglich in: %1-%2</translation>
    </message>
    <message>
        <source>~ No need of defence ~</source>
        <translation>~ Keine Verteidigung nötig ~</translation>
    </message>
    <message>
        <source>~ Starting Cross strageties ~</source>
        <translation>~ Starte Kreuz-Strategien ~</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 13-22-31 inizialised:</source>
        <translation>Strategie „Kreuz“ 13-22-31 initialisiert:</translation>
    </message>
    <message>
        <source>Playing Stragety 13-22-31</source>
        <translation>Spiele Strategie 13-22-31</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 13-22-31 canceled!</source>
        <translation>Strategie „Kreuz“ 13-22-31 abgebrochen!</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 31-13-13 inizialised:</source>
        <translation>Strategie „Kreuz“ 31-13-13 initialisiert:</translation>
    </message>
    <message>
        <source>Playing Stragety 31-13-13</source>
        <translation>Spiele Strategie 31-13-13</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 31-13-13 canceled</source>
        <translation>Strategie „Kreuz“ 31-13-13 abgebrochen</translation>
    </message>
    <message>
        <source>Stragety 33-11-11 inizialised:</source>
        <translation>Strategie 33-11-11 initialisiert:</translation>
    </message>
    <message>
        <source>Playing Stragety 11-22-33</source>
        <translation>Spiele Strategie 11-22-33</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 33-11-11 canceled</source>
        <translation>Strategie „Kreuz“ 33-11-11 abgebrochen</translation>
    </message>
    <message>
        <source>Stragety 11-33-33 inizialised:</source>
        <translation>Strategie 11-33-33 initialisiert:</translation>
    </message>
    <message>
        <source>Playing Stragety 11-33-33</source>
        <translation>Spiele Strategie 11-33-33</translation>
    </message>
    <message>
        <source>~ Cross-Stragety failed! ~</source>
        <translation>~ Kreuz-Strategie gescheitert! ~</translation>
    </message>
    <message>
        <source>~ Starting stragety &quot;Horizontal&quot; ~</source>
        <translation>~ Starte Strategie „Waagerecht“ ~</translation>
    </message>
    <message>
        <source>Playing stragety &quot;Horizontal&quot; in %1</source>
        <extracomment>%1 is a row of the board.</extracomment>
        <translation>Spiele Strategie „Waagerecht“ in %1</translation>
    </message>
    <message>
        <source>~ Stragety &quot;Horizontal&quot; failed ~</source>
        <translation>~ Strategie „Waagerecht“ gescheitert ~</translation>
    </message>
    <message>
        <source>~ Begin stragety &quot;Vertical&quot; ~</source>
        <translation>~ Starte Strategie „Senkrecht“ ~</translation>
    </message>
    <message>
        <source>Playing Stragety &quot;Vertical&quot; in %1</source>
        <extracomment>%1 is a column of the board.</extracomment>
        <translation>Spiele Strategie „Senkrecht“ in %1</translation>
    </message>
    <message>
        <source>~ Strategy &quot;Vertical&quot; failed ~</source>
        <translation>~ Strategie „Senkrecht“ gescheitert ~</translation>
    </message>
    <message>
        <source>Perfect play</source>
        <extracomment>A line of the computer&apos;s log while &quot;Never lose&quot; is on, in place of its strategies&apos; lines.</extracomment>
        <translation>Perfektes Spiel</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Fild is already occupied!</source>
        <extracomment>A click on a cell that already holds a mark.</extracomment>
        <translation>Das Feld ist schon belegt!</translation>
    </message>
    <message>
        <source>The game has ended!</source>
        <extracomment>A click on the board after the game has ended.</extracomment>
        <translation>Das Spiel ist zu Ende!</translation>
    </message>
    <message>
        <source>A new game will be started!</source>
        <translation>Ein neues Spiel beginnt!</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>Computer&apos;s log</source>
        <translation>Protokoll des Computers</translation>
    </message>
    <message>
        <source>Computer&apos;s log, up and down</source>
        <translation>Protokoll des Computers, auf und ab</translation>
    </message>
    <message>
        <source>Computer&apos;s log, left and right</source>
        <translation>Protokoll des Computers, links und rechts</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a free cell holds.</extracomment>
        <translation>leer</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell of the board; %3 is its mark or &quot;empty&quot;.</extracomment>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>Winning line</source>
        <translation>Gewinnlinie</translation>
    </message>
    <message>
        <source>No result yet</source>
        <translation>Noch kein Ergebnis</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <translation>Ergebnis: %1</translation>
    </message>
    <message>
        <source>Next mark: %1</source>
        <translation>Nächstes Zeichen: %1</translation>
    </message>
    <message>
        <source>placed by the computer</source>
        <translation>vom Computer gesetzt</translation>
    </message>
    <message>
        <source>Winning line, %1</source>
        <translation>Gewinnlinie, %1</translation>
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
        <translation>Eigene Linie vervollständigt: Zeile %1</translation>
    </message>
    <message>
        <source>Completed its own line: column %1</source>
        <translation>Eigene Linie vervollständigt: Spalte %1</translation>
    </message>
    <message>
        <source>Blocked your line in row %1 at column %2</source>
        <translation>Ihre Linie in Zeile %1 bei Spalte %2 blockiert</translation>
    </message>
    <message>
        <source>Blocked your line in column %1 at row %2</source>
        <translation>Ihre Linie in Spalte %1 bei Zeile %2 blockiert</translation>
    </message>
    <message>
        <source>Built on its own mark in column %1: %2</source>
        <translation>Am eigenen Zeichen in Spalte %1 angesetzt: %2</translation>
    </message>
    <message>
        <source>Started on row %1, which was empty: %2</source>
        <translation>In der leeren Zeile %1 begonnen: %2</translation>
    </message>
    <message>
        <source>Built on its own mark in row %1: %2</source>
        <translation>Am eigenen Zeichen in Zeile %1 angesetzt: %2</translation>
    </message>
    <message>
        <source>The board was full: it placed nothing</source>
        <translation>Das Spielfeld war voll: kein Zeichen gesetzt</translation>
    </message>
    <message>
        <source>At level 1 it takes the first free cell: %1</source>
        <translation>Auf Stufe 1 nimmt er das erste freie Feld: %1</translation>
    </message>
    <message>
        <source>Took the centre: it was free</source>
        <translation>Mitte genommen, da sie frei war</translation>
    </message>
    <message>
        <source>Took the first free cell, %1: nothing else applied</source>
        <translation>Erstes freies Feld genommen, %1: Nichts anderes passte</translation>
    </message>
    <message>
        <source>first free cell</source>
        <translation>erstes freies Feld</translation>
    </message>
    <message>
        <source>completion</source>
        <translation>Vervollständigen</translation>
    </message>
    <message>
        <source>defence</source>
        <translation>Verteidigung</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>cross</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>waagerecht</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>senkrecht</translation>
    </message>
    <message>
        <source>last resort</source>
        <translation>letzter Ausweg</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Kept the win</source>
        <translation>Sieg gewahrt</translation>
    </message>
    <message>
        <source>Kept the draw</source>
        <translation>Unentschieden gewahrt</translation>
    </message>
    <message>
        <source>The game was already lost</source>
        <translation>Das Spiel war schon verloren</translation>
    </message>
    <message>
        <source>A mistake: after this the game can only be drawn; %1 would have kept the win</source>
        <translation>Ein Fehler: Danach ist nur noch ein Unentschieden möglich; ein Zug auf %1 hätte den Sieg gewahrt</translation>
    </message>
    <message>
        <source>A mistake: after this you could force a win; %1 would have kept the win</source>
        <translation>Ein Fehler: Danach konnten Sie den Sieg erzwingen; ein Zug auf %1 hätte den Sieg gewahrt</translation>
    </message>
    <message>
        <source>A mistake: after this you could force a win; %1 would have held the draw</source>
        <translation>Ein Fehler: Danach konnten Sie den Sieg erzwingen; ein Zug auf %1 hätte das Unentschieden gehalten</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could force a win; %1 would have kept the win</source>
        <translation>Ein Fehler: Danach konnte der Computer den Sieg erzwingen; ein Zug auf %1 hätte den Sieg gewahrt</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could force a win; %1 would have held the draw</source>
        <translation>Ein Fehler: Danach konnte der Computer den Sieg erzwingen; ein Zug auf %1 hätte das Unentschieden gehalten</translation>
    </message>
    <message>
        <source>A mistake: after this %2 could force a win; %1 would have kept the win</source>
        <translation>Ein Fehler: Danach konnte %2 den Sieg erzwingen; ein Zug auf %1 hätte den Sieg gewahrt</translation>
    </message>
    <message>
        <source>A mistake: after this %2 could force a win; %1 would have held the draw</source>
        <translation>Ein Fehler: Danach konnte %2 den Sieg erzwingen; ein Zug auf %1 hätte das Unentschieden gehalten</translation>
    </message>
    <message>
        <source>Completed a line at %1 and won</source>
        <translation>Hat bei %1 eine Linie vervollständigt und gewonnen</translation>
    </message>
    <message>
        <source>Perfect play: won at %1</source>
        <translation>Perfektes Spiel: bei %1 gewonnen</translation>
    </message>
    <message>
        <source>Perfect play: kept the win</source>
        <translation>Perfektes Spiel: Sieg gewahrt</translation>
    </message>
    <message>
        <source>Perfect play: held out as long as it could</source>
        <translation>Perfektes Spiel: so lange wie möglich standgehalten</translation>
    </message>
    <message>
        <source>Perfect play: kept the draw</source>
        <translation>Perfektes Spiel: Unentschieden gewahrt</translation>
    </message>
    <message>
        <source>perfect play</source>
        <translation>perfektes Spiel</translation>
    </message>
    <message>
        <source>Blocked your line on the diagonal from top left at %1</source>
        <translation>Ihre Linie auf der Diagonale von links oben bei %1 blockiert</translation>
    </message>
    <message>
        <source>Blocked your line on the diagonal from top right at %1</source>
        <translation>Ihre Linie auf der Diagonale von rechts oben bei %1 blockiert</translation>
    </message>
    <message>
        <source>Took the corner at %1: its opposite corner was free</source>
        <translation>Ecke bei %1 genommen: Die gegenüberliegende Ecke war frei</translation>
    </message>
    <message>
        <source>Took the corner at %1</source>
        <translation>Ecke bei %1 genommen</translation>
    </message>
    <message>
        <source>Took the corner at %1: it already held the opposite corner, at %2</source>
        <translation>Ecke bei %1 genommen: Die gegenüberliegende Ecke bei %2 gehörte ihm schon</translation>
    </message>
    <message>
        <source>A mistake: you could have won at once at %1, completing %2</source>
        <translation>Ein Fehler: Sie hätten sofort bei %1 gewinnen können, Linie: %2</translation>
    </message>
    <message>
        <source>A mistake: it could have won at once at %1, completing %2</source>
        <translation>Ein Fehler: Er hätte sofort bei %1 gewinnen können, Linie: %2</translation>
    </message>
    <message>
        <source>A mistake: %3 could have won at once at %1, completing %2</source>
        <translation>Ein Fehler: %3 hätte sofort bei %1 gewinnen können, Linie: %2</translation>
    </message>
    <message>
        <source>A mistake: the computer threatened %1, and only %2 stopped it</source>
        <translation>Ein Fehler: Der Computer drohte mit %1, und nur ein Zug auf %2 konnte das verhindern</translation>
    </message>
    <message>
        <source>A mistake: you threatened %1, and only %2 stopped it</source>
        <translation>Ein Fehler: Sie drohten mit %1, und nur ein Zug auf %2 konnte das verhindern</translation>
    </message>
    <message>
        <source>A mistake: %3 threatened %1, and only %2 stopped it</source>
        <translation>Ein Fehler: %3 drohte mit %1, und nur ein Zug auf %2 konnte das verhindern</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Ein Fehler: Danach konnte der Computer bei %1 zwei Linien auf einmal bilden, %2 und %3, und nur eine davon lässt sich blockieren</translation>
    </message>
    <message>
        <source>A mistake: after this you could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Ein Fehler: Danach konnten Sie bei %1 zwei Linien auf einmal bilden, %2 und %3, und nur eine davon lässt sich blockieren</translation>
    </message>
    <message>
        <source>A mistake: after this %4 could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Ein Fehler: Danach konnte %4 bei %1 zwei Linien auf einmal bilden, %2 und %3, und nur eine davon lässt sich blockieren</translation>
    </message>
    <message>
        <source>Completed %1 and won</source>
        <translation>Linie vervollständigt und gewonnen: %1</translation>
    </message>
    <message>
        <source>Made two lines at once, %1 and %2: only one can be blocked</source>
        <translation>Zwei Linien auf einmal gebildet, %1 und %2: Nur eine lässt sich blockieren</translation>
    </message>
    <message>
        <source>Kept the draw: the only move that did</source>
        <translation>Unentschieden gewahrt: der einzige Zug, der das schaffte</translation>
    </message>
    <message>
        <source>Result: a draw, the board full and no line complete</source>
        <translation>Ergebnis: Unentschieden, das Spielfeld voll und keine Linie vollständig</translation>
    </message>
    <message>
        <source>Result: you won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Ergebnis: Sie haben gewonnen, Linie: %1, vervollständigt bei %2, nach zwei Linien auf einmal bei %3</translation>
    </message>
    <message>
        <source>Result: you won, completing %1 at %2</source>
        <translation>Ergebnis: Sie haben gewonnen, Linie: %1, vervollständigt bei %2</translation>
    </message>
    <message>
        <source>Result: the computer won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Ergebnis: Der Computer hat gewonnen, Linie: %1, vervollständigt bei %2, nach zwei Linien auf einmal bei %3</translation>
    </message>
    <message>
        <source>Result: the computer won, completing %1 at %2</source>
        <translation>Ergebnis: Der Computer hat gewonnen, Linie: %1, vervollständigt bei %2</translation>
    </message>
    <message>
        <source>Result: %4 won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Ergebnis: %4 hat gewonnen, Linie: %1, vervollständigt bei %2, nach zwei Linien auf einmal bei %3</translation>
    </message>
    <message>
        <source>Result: %3 won, completing %1 at %2</source>
        <translation>Ergebnis: %3 hat gewonnen, Linie: %1, vervollständigt bei %2</translation>
    </message>
    <message>
        <source>Set up two lines at once: once %1 is blocked at %2, a mark at %3 makes two</source>
        <translation>Zwei Linien auf einmal vorbereitet: Sobald %1 bei %2 blockiert ist, bildet ein Zeichen bei %3 zwei</translation>
    </message>
</context>
<context>
    <name>ReasoningWindow</name>
    <message>
        <source>Move %1: the computer played %2 in %3 at level %4, strategy: %5</source>
        <translation>Zug %1: Der Computer setzte %2 auf %3, Stufe %4, Strategie: %5</translation>
    </message>
    <message>
        <source>Move %1: you played %2 in %3</source>
        <translation>Zug %1: Sie setzten %2 auf %3</translation>
    </message>
    <message>
        <source>Move %1: %2 played in %3</source>
        <translation>Zug %1: %2 setzte auf %3</translation>
    </message>
    <message>
        <source>The game&apos;s first mistake</source>
        <translation>Der erste Fehler des Spiels</translation>
    </message>
    <message>
        <source>Computer&apos;s reasoning</source>
        <translation>Überlegungen des Computers</translation>
    </message>
    <message>
        <source>On each small board: the cell played is framed, the cells the computer weighed are shaded, and a better cell is drawn dashed.</source>
        <translation>Auf jedem kleinen Spielfeld ist das gespielte Feld umrahmt, die vom Computer erwogenen Felder sind schattiert, und ein besseres Feld ist gestrichelt gezeichnet.</translation>
    </message>
    <message>
        <source>Moves of this game</source>
        <translation>Züge dieses Spiels</translation>
    </message>
    <message>
        <source>Human VS Human: the computer does not play</source>
        <translation>Zwei Spieler: Der Computer spielt nicht mit</translation>
    </message>
    <message>
        <source>Human VS CPU, the computer at level %1</source>
        <translation>Gegen den Computer auf Stufe %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1. The game&apos;s first mistake</source>
        <translation>%1. Der erste Fehler des Spiels</translation>
    </message>
    <message>
        <source>No moves yet in this game.</source>
        <translation>In diesem Spiel gibt es noch keine Züge.</translation>
    </message>
    <message>
        <source>No mistake so far: every move kept what the position held.</source>
        <translation>Bisher kein Fehler: Jeder Zug hat gehalten, was die Stellung hergab.</translation>
    </message>
    <message>
        <source>The first mistake: move %1, %2 in %3.</source>
        <translation>Der erste Fehler: Zug %1, %2 auf %3.</translation>
    </message>
    <message>
        <source>Human VS CPU, the computer playing perfectly: Never lose</source>
        <translation>Gegen den Computer, der perfekt spielt: Nie verlieren</translation>
    </message>
    <message>
        <source>Each card with the lines the computer wrote to its log for that move</source>
        <translation>Jede Karte mit den Zeilen, die der Computer bei diesem Zug in sein Protokoll schrieb</translation>
    </message>
    <message>
        <source>&amp;Show the log&apos;s lines</source>
        <translation>&amp;Protokollzeilen zeigen</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>%1 has won</source>
        <extracomment>The result, in large letters under the board; %1 is the mark &quot;X&quot; or &quot;O&quot;.</extracomment>
        <translation>%1 hat gewonnen</translation>
    </message>
    <message>
        <source>Nobody has won</source>
        <translation>Niemand hat gewonnen</translation>
    </message>
    <message>
        <source>%1 has won!</source>
        <extracomment>The result between two people, in large letters under the board; %1 is the mark &quot;X&quot; or &quot;O&quot;.</extracomment>
        <translation>%1 hat gewonnen!</translation>
    </message>
    <message>
        <source>Nobody has won!</source>
        <translation>Niemand hat gewonnen!</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>Against the computer</source>
        <translation>Gegen den Computer</translation>
    </message>
    <message>
        <source>Between two people</source>
        <translation>Zwischen zwei Personen</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punktestand</translation>
    </message>
    <message>
        <source>You won</source>
        <translation>Ihre Siege</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Unentschieden</translation>
    </message>
    <message>
        <source>The computer won</source>
        <translation>Siege des Computers</translation>
    </message>
    <message>
        <source>X won</source>
        <translation>Siege von X</translation>
    </message>
    <message>
        <source>O won</source>
        <translation>Siege von O</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Reset scores</source>
        <translation>Punktestand zurücksetzen</translation>
    </message>
    <message>
        <source>Never lose</source>
        <extracomment>The score&apos;s row of the games played while &quot;Never lose&quot; was on.</extracomment>
        <translation>Nie verlieren</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A row of the score as a screen reader reads it: %1 the row (&quot;Level 3, Hard&quot;), %2 its first count (&quot;you won 1&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>you won %1</source>
        <extracomment>A count of the score, read aloud: &quot;you won 1&quot;.</extracomment>
        <translation>Ihre Siege %1</translation>
    </message>
    <message>
        <source>drawn %1</source>
        <extracomment>A count of the score, read aloud: &quot;drawn 0&quot;.</extracomment>
        <translation>Unentschieden %1</translation>
    </message>
    <message>
        <source>the computer won %1</source>
        <extracomment>A count of the score, read aloud: &quot;the computer won 0&quot;.</extracomment>
        <translation>Siege des Computers %1</translation>
    </message>
    <message>
        <source>X won %1</source>
        <extracomment>A count of the score, read aloud: &quot;X won 1&quot;.</extracomment>
        <translation>Siege von X %1</translation>
    </message>
    <message>
        <source>O won %1</source>
        <extracomment>A count of the score, read aloud: &quot;O won 0&quot;.</extracomment>
        <translation>Siege von O %1</translation>
    </message>
    <message>
        <source>Set every count of the score back to 0? This cannot be undone.</source>
        <translation>Alle Zähler des Punktestands auf 0 zurücksetzen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>The score is reset: every count is 0.</source>
        <translation>Der Punktestand ist zurückgesetzt: Alle Zähler stehen auf 0.</translation>
    </message>
    <message>
        <source>&amp;Reset scores</source>
        <extracomment>The score dialog&apos;s button; &amp; marks its access letter.</extracomment>
        <translation>Punktestand &amp;zurücksetzen</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quoxel: cannot read the settings in %1; the game starts as new</source>
        <translation>quoxel: Die Einstellungen in %1 lassen sich nicht lesen; das Spiel beginnt neu</translation>
    </message>
    <message>
        <source>quoxel: the settings in %1 are not a regular file; the game starts as new and leaves it as it is</source>
        <translation>quoxel: Die Einstellungen in %1 sind keine gewöhnliche Datei; das Spiel beginnt neu und lässt sie, wie sie ist</translation>
    </message>
    <message>
        <source>quoxel: the settings in %1 are larger than the game ever writes; the game starts as new and leaves them as they are</source>
        <translation>quoxel: Die Einstellungen in %1 sind größer, als das Spiel sie je schreibt; das Spiel beginnt neu und lässt sie, wie sie sind</translation>
    </message>
    <message>
        <source>quoxel: cannot keep the settings in %1 (%2); the change is not saved</source>
        <translation>quoxel: Die Einstellungen lassen sich nicht in %1 speichern (%2); die Änderung wird nicht gesichert</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>row %1 column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>%1, row %2 column %3</source>
        <extracomment>A mark just written; %1 is &quot;X&quot; or &quot;O&quot;, %2 and %3 the cell&apos;s row and column.</extracomment>
        <translation>%1, Zeile %2, Spalte %3</translation>
    </message>
    <message>
        <source>Computer: %1, row %2 column %3</source>
        <extracomment>The computer&apos;s reply; %1 is &quot;X&quot; or &quot;O&quot;, %2 and %3 the cell&apos;s row and column.</extracomment>
        <translation>Computer: %1, Zeile %2, Spalte %3</translation>
    </message>
    <message>
        <source>diagonal from top left</source>
        <translation>Diagonale von links oben</translation>
    </message>
    <message>
        <source>diagonal from top right</source>
        <translation>Diagonale von rechts oben</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <extracomment>%1 is the marks taken back: &quot;X, row 2 column 2; O, row 1 column 1&quot;.</extracomment>
        <translation>Rückgängig gemacht: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <extracomment>%1 is the marks put back: &quot;X, row 2 column 2; O, row 1 column 1&quot;.</extracomment>
        <translation>Wiederhergestellt: %1</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Unentschieden</translation>
    </message>
    <message>
        <source>%1 wins: %2</source>
        <translation>%1 gewinnt: %2</translation>
    </message>
    <message>
        <source>The computer wins: %1</source>
        <translation>Der Computer gewinnt: %1</translation>
    </message>
    <message>
        <source>You win: %1</source>
        <translation>Sie gewinnen: %1</translation>
    </message>
    <message>
        <source>%1 to play</source>
        <translation>%1 ist am Zug</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Row %1: %2, %3, %4</source>
        <translation>Zeile %1: %2, %3, %4</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Tipp: %1</translation>
    </message>
    <message>
        <source>Nothing has been said yet</source>
        <translation>Es wurde noch nichts angesagt</translation>
    </message>
    <message>
        <source>No hint: the game is over</source>
        <translation>Kein Tipp: Das Spiel ist vorbei</translation>
    </message>
    <message>
        <source>No hint: the board is full</source>
        <translation>Kein Tipp: Das Spielfeld ist voll</translation>
    </message>
    <message>
        <source>Hint: %1. Played well from here, this wins</source>
        <extracomment>A hint where the side to move can force a win; %1 is the cell.</extracomment>
        <translation>Tipp: %1. Gut weitergespielt führt dieser Zug zum Sieg</translation>
    </message>
    <message>
        <source>Hint: %1. The game is lost against best play; this holds out longest</source>
        <extracomment>A hint where best play by the other side wins whatever is played; %1 is the cell.</extracomment>
        <translation>Tipp: %1. Gegen bestes Spiel ist das Spiel verloren; dieser Zug hält am längsten stand</translation>
    </message>
    <message>
        <source>%1: on</source>
        <extracomment>%1 is an option of the menu, just ticked: &quot;Never lose: on&quot;.</extracomment>
        <translation>%1: ein</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>%1 is an option of the menu, just unticked: &quot;Never lose: off&quot;.</extracomment>
        <translation>%1: aus</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Your settings and score cannot be kept: %1. The game goes on, and tries again at each change.</source>
        <translation>Ihre Einstellungen und Ihr Punktestand lassen sich nicht speichern: %1. Das Spiel geht weiter und versucht es bei jeder Änderung erneut.</translation>
    </message>
    <message>
        <source>Your settings and score are kept again.</source>
        <translation>Ihre Einstellungen und Ihr Punktestand werden wieder gespeichert.</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>Right-click or press the Menu key for the menu</source>
        <translation>Rechtsklick oder Menütaste öffnet das Menü</translation>
    </message>
    <message>
        <source>Two people take turns at this window</source>
        <translation>Zwei Personen spielen abwechselnd an diesem Fenster</translation>
    </message>
    <message>
        <source>You play against the computer</source>
        <translation>Sie spielen gegen den Computer</translation>
    </message>
    <message>
        <source>The computer makes the first move of every new game; a change starts a new game</source>
        <translation>Der Computer macht in jedem neuen Spiel den ersten Zug; eine Änderung beginnt ein neues Spiel</translation>
    </message>
    <message>
        <source>Start a new game; Undo brings this one back</source>
        <translation>Ein neues Spiel beginnen; „Rückgängig“ holt dieses zurück</translation>
    </message>
    <message>
        <source>The computer&apos;s reasoning in this game, line by line</source>
        <translation>Die Überlegungen des Computers in diesem Spiel, Zeile für Zeile</translation>
    </message>
    <message>
        <source>The mark the next move writes</source>
        <translation>Das Zeichen, das der nächste Zug setzt</translation>
    </message>
    <message>
        <source>The level does not apply while &quot;Never lose&quot; is on: the computer plays perfectly</source>
        <translation>Die Stufe gilt nicht, solange „Nie verlieren“ eingeschaltet ist: Der Computer spielt perfekt</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Spiel</source>
        <extracomment>The title of the group of options beside the board (the English text is German for &quot;game&quot;).</extracomment>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Human VS Human</source>
        <extracomment>A radio button 121 pixels wide, its circle included.</extracomment>
        <translation>Zwei Spieler</translation>
    </message>
    <message>
        <source>Human VS CPU</source>
        <extracomment>A radio button 97 pixels wide, its circle included.</extracomment>
        <translation>Gegen den Computer</translation>
    </message>
    <message>
        <source>CPU starts</source>
        <extracomment>A check box 89 pixels wide, its box included: the computer makes the first move of every game.</extracomment>
        <translation>Computer beginnt</translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>Above the computer&apos;s level slider, 29 pixels wide.</extracomment>
        <translation>Stufe:</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>The button that starts a new game.</extracomment>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Next:</source>
        <extracomment>In large letters before the mark that is played next, 80 pixels wide: a short word.</extracomment>
        <translation>Am Zug:</translation>
    </message>
</context>
</TS>
