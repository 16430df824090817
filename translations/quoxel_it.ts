<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Actions</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>About Quoxel</source>
        <translation>Informazioni su Quoxel</translation>
    </message>
    <message>
        <source>Noughts and crosses against a friend or the computer.</source>
        <translation>Tris contro un amico o contro il computer.</translation>
    </message>
    <message>
        <source>MIT licence. Copyright (c) 2026 The Quoxel developers.</source>
        <translation>Licenza MIT. Copyright (c) 2026 Gli sviluppatori di Quoxel.</translation>
    </message>
    <message>
        <source>Open this window&apos;s menu</source>
        <translation>Apri il menu di questa finestra</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>Sugger&amp;imento</translation>
    </message>
    <message>
        <source>Read the &amp;board</source>
        <translation>Leggi la &amp;griglia</translation>
    </message>
    <message>
        <source>Sa&amp;y that again</source>
        <translation>&amp;Ripeti l&apos;ultimo annuncio</translation>
    </message>
    <message>
        <source>&amp;Computer&apos;s reasoning</source>
        <translation>Ragionamento del &amp;computer</translation>
    </message>
    <message>
        <source>Show the computer&apos;s &amp;last move</source>
        <translation>Mostra l&apos;&amp;ultima mossa del computer</translation>
    </message>
    <message>
        <source>&amp;Pause before the computer replies</source>
        <translation>&amp;Pausa prima della risposta del computer</translation>
    </message>
    <message>
        <source>Ne&amp;ver lose</source>
        <translation>Non perdere &amp;mai</translation>
    </message>
    <message>
        <source>&amp;Score</source>
        <translation>Pun&amp;teggio</translation>
    </message>
    <message>
        <source>Re&amp;member my settings</source>
        <translation>Ricorda &amp;le mie impostazioni</translation>
    </message>
    <message>
        <source>Ho&amp;w to play</source>
        <translation>C&amp;ome si gioca</translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation>Scorciatoie &amp;da tastiera</translation>
    </message>
    <message>
        <source>&amp;About Quoxel</source>
        <translation>Informazioni su &amp;Quoxel</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>R&amp;edo</source>
        <translation>Ri&amp;fai</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Widget style: Fusion, Windows, ...</source>
        <translation>Stile dei controlli: Fusion, Windows, …</translation>
    </message>
    <message>
        <source>A Qt style sheet for the window.</source>
        <translation>Un foglio di stile Qt per la finestra.</translation>
    </message>
    <message>
        <source>Print how many widgets were left at exit.</source>
        <translation>Mostra all&apos;uscita quanti widget sono rimasti.</translation>
    </message>
    <message>
        <source>Noughts and crosses against a friend or the computer.</source>
        <translation>Tris contro un amico o contro il computer.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento inatteso «%1».</translation>
    </message>
    <message>
        <source>quoxel: %1 Try &apos;quoxel --help&apos;.</source>
        <translation>quoxel: %1 Prova «quoxel --help».</translation>
    </message>
    <message>
        <source>the platform %1 with no display (DISPLAY is not set)</source>
        <extracomment>A platform tried, put after &quot;with&quot; in &quot;quoxel: cannot open a window with %1&quot;.</extracomment>
        <translation>la piattaforma %1 senza display (la variabile DISPLAY non è impostata)</translation>
    </message>
    <message>
        <source>the platform %1 on the display %2</source>
        <extracomment>A platform tried, %2 the display&apos;s name (&quot;:0&quot;, &quot;wayland-0&quot;).</extracomment>
        <translation>la piattaforma %1 sul display %2</translation>
    </message>
    <message>
        <source>the platform %1</source>
        <translation>la piattaforma %1</translation>
    </message>
    <message>
        <source>%1, nor with %2</source>
        <extracomment>Two or more platforms tried: %1 those before (itself this text where three were tried), %2 the next one.</extracomment>
        <translation>%1, né con %2</translation>
    </message>
    <message>
        <source>quoxel: cannot open a window with %1</source>
        <translation>quoxel: impossibile aprire una finestra con %1</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a scale factor from 0.1 to 10; ignored</source>
        <translation>quoxel: %1=%2 non è un fattore di scala tra 0,1 e 10; ignorato</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a list of scale factors from 0.1 to 10; ignored</source>
        <translation>quoxel: %1=%2 non è un elenco di fattori di scala tra 0,1 e 10; ignorato</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a DPI from 10 to 960; ignored</source>
        <translation>quoxel: %1=%2 non è un valore DPI tra 10 e 960; ignorato</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>The game</source>
        <translation>Il gioco</translation>
    </message>
    <message>
        <source>Two sides write X and O on the board in turn. The first to fill a row, a column or a diagonal with its mark wins; a full board without such a line is a draw, &quot;Nobody has won&quot;.</source>
        <translation>Due giocatori scrivono a turno X e O sulla griglia. Vince il primo che riempie una riga, una colonna o una diagonale con il proprio segno; se la griglia si riempie senza nessuna linea completa, è un pareggio: «Nessuno ha vinto».</translation>
    </message>
    <message>
        <source>Click a free cell, or press its digit (1 to 9 in reading order, the keypad as it is laid out), to write the mark shown after &quot;Next:&quot;. A taken cell, or a click once the game is over, is answered by a message and changes nothing.</source>
        <translation>Fai clic su una casella libera, o premi la sua cifra (da 1 a 9 in ordine di lettura; sul tastierino numerico, secondo la disposizione dei tasti), per scrivere il segno mostrato dopo «Turno:». Un clic su una casella occupata, o a partita finita, riceve in risposta un messaggio e non cambia nulla.</translation>
    </message>
    <message>
        <source>Against the computer or a friend</source>
        <translation>Contro il computer o un amico</translation>
    </message>
    <message>
        <source>&quot;Human VS CPU&quot;, the mode at start: you play against the computer, which answers each of your moves at once. &quot;Human VS Human&quot;: two people take turns at this window. The mode can change in the middle of a game; the board stays.</source>
        <translation>«Contro il computer», la modalità iniziale: il computer risponde subito a ogni tua mossa. «Due giocatori»: due persone giocano a turno in questa finestra. La modalità si può cambiare a metà partita; la griglia resta com&apos;è.</translation>
    </message>
    <message>
        <source>The levels</source>
        <translation>I livelli</translation>
    </message>
    <message>
        <source>The slider sets how the computer plays, from &quot;Easy&quot; (level 0) to &quot;Hard&quot; (level 3, the level at start):</source>
        <translation>Il cursore stabilisce come gioca il computer, da «Facile» (livello 0) a «Difficile» (livello 3, il livello iniziale):</translation>
    </message>
    <message>
        <source>Who starts, and with which mark</source>
        <translation>Chi inizia, e con quale segno</translation>
    </message>
    <message>
        <source>&quot;Reset&quot;, or %1, starts a new game. It opens with the mark the last game ended on, so the next game may start with O rather than X: the mark after &quot;Next:&quot; is the one the first move writes.</source>
        <translation>«Ricomincia», o %1, avvia una nuova partita. Questa si apre con il segno con cui è finita l&apos;ultima partita, quindi la partita successiva può iniziare con O anziché con X: il segno dopo «Turno:» è quello che verrà scritto con la prima mossa.</translation>
    </message>
    <message>
        <source>When &quot;CPU starts&quot; is ticked, the computer makes the first move of every new game. Ticking or unticking it starts a new game.</source>
        <translation>Quando l&apos;opzione «Inizia il computer» è spuntata, il computer fa la prima mossa di ogni nuova partita. Spuntarla o togliere la spunta avvia una nuova partita.</translation>
    </message>
    <message>
        <source>The log and the computer&apos;s reasoning</source>
        <translation>Il registro e il ragionamento del computer</translation>
    </message>
    <message>
        <source>The box at the bottom is the computer&apos;s log: as it moves, it lists the strategies it tries, drops or plays, in its own words, and a last line &quot;Anylse:&quot; or &quot;Analyse:&quot; with the board read as a number.</source>
        <translation>Il riquadro in basso è il registro del computer: mentre gioca, elenca con parole sue le strategie che prova, scarta o gioca, e in un&apos;ultima riga «Analisi:» la griglia letta come un numero.</translation>
    </message>
    <message>
        <source>Help while you play</source>
        <translation>Aiuto durante il gioco</translation>
    </message>
    <message>
        <source>%1 undoes: against the computer your move and its reply, between people one mark; after a new game it brings the last game back whole. %2 redoes.</source>
        <translation>%1 annulla: contro il computer, la tua mossa e la sua risposta; tra due persone, un segno; dopo una nuova partita, ripristina per intero l&apos;ultima partita. %2 rifà.</translation>
    </message>
    <message>
        <source>The menu</source>
        <translation>Il menu</translation>
    </message>
    <message>
        <source>Right-click anywhere in the window but the log, or press the Menu key or %1, for the window&apos;s menu: a new game, undo and redo, the hint, the computer&apos;s reasoning, the options, the score, this help and the list of keys.</source>
        <translation>Fai clic destro in un punto qualsiasi della finestra tranne il registro, o premi il tasto Menu o %1, per aprire il menu della finestra: una nuova partita, annulla e rifai, il suggerimento, il ragionamento del computer, le opzioni, il punteggio, questo aiuto e l&apos;elenco dei tasti.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Come si gioca</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;: %2.</source>
        <extracomment>A level of How to play&apos;s list: %1 the level&apos;s name, %2 what the computer does at it.</extracomment>
        <translation>&lt;b&gt;%1&lt;/b&gt;: %2.</translation>
    </message>
    <message>
        <source>%1 gives a hint: the focus moves to the best cell for the side to move, which is ringed until the next move, and a note at the cell names it, with what best play holds from there when it is a win or a loss.</source>
        <translation>%1 dà un suggerimento: il focus passa alla casella migliore per chi deve muovere, che resta cerchiata fino alla mossa successiva, e una nota accanto alla casella la indica e, quando da lì il gioco migliore porta a una vittoria o a una sconfitta, lo dice.</translation>
    </message>
    <message>
        <source>%1 reads the whole board row by row, and %2 says the last announcement again, to a screen reader and as a note over the board.</source>
        <translation>%1 legge l&apos;intera griglia riga per riga, e %2 ripete l&apos;ultimo annuncio, al lettore di schermo e in una nota sopra la griglia.</translation>
    </message>
    <message>
        <source>&quot;Never lose&quot;, in the menu, has the computer play perfectly, so that it never loses: a partner to learn against. The level slider is set aside while it is on, and its games count in a row of their own in the score.</source>
        <translation>«Non perdere mai», nel menu, fa giocare il computer alla perfezione, così che non perde mai: un avversario da cui imparare. Finché l&apos;opzione è attiva, il cursore del livello non ha effetto, e le partite giocate così contano in una riga a sé nel punteggio.</translation>
    </message>
    <message>
        <source>The log names a cell by two digits, its row and then its column: &quot;13&quot; is row 1, column 3. Its defence lines check the rows as &quot;Strategy 1&quot; to &quot;Strategy 3&quot; and the columns as &quot;Row 1&quot; to &quot;Row 3&quot;, so &quot;Leak in Row2 found&quot; may mean row 2 or column 2; the reasoning window says which, in plain words.</source>
        <translation>Il registro indica una casella con due cifre, prima la riga e poi la colonna: «13» è la riga 1, colonna 3. Nella difesa, il registro controlla le righe come «strategia 1»–«strategia 3» e le colonne come «riga 1»–«riga 3», perciò «Falla trovata nella riga 2» può voler dire la riga 2 o la colonna 2; la finestra del ragionamento dice quale, in parole semplici.</translation>
    </message>
    <message>
        <source>&quot;Computer&apos;s reasoning&quot; (%1) tells the game in a window of its own, move by move: the level and the strategy of each of the computer&apos;s marks, the cells it weighed, and whether each move, yours too, kept the win or the draw, with the idea behind it: a win missed, a threat not blocked, two lines at once made or allowed, the only move that held the draw. Its last card tells how the game ended.</source>
        <translation>«Ragionamento del computer» (%1) racconta la partita mossa per mossa in una finestra a sé: il livello e la strategia di ogni segno del computer, le caselle che ha valutato, e se ogni mossa, anche le tue, ha mantenuto la vittoria o il pareggio, con l&apos;idea che c&apos;è dietro: una vittoria mancata, una minaccia non bloccata, due linee insieme create o concesse, l&apos;unica mossa che salvava il pareggio. L&apos;ultima scheda dice come è finita la partita.</translation>
    </message>
    <message>
        <source>&quot;Score&quot; (%1) shows the wins, draws and losses against the computer at each level, and the games between two people.</source>
        <translation>«Punteggio» (%1) mostra le vittorie, i pareggi e le sconfitte contro il computer a ogni livello, e le partite tra due persone.</translation>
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
        <translation>Giocare nella casella con quel numero, in ordine di lettura</translation>
    </message>
    <message>
        <source>Keypad 1 … 9</source>
        <translation>Tastierino 1 … 9</translation>
    </message>
    <message>
        <source>Play the cell in the keypad&apos;s layout (7 8 9 on top)</source>
        <translation>Giocare nella casella secondo la disposizione del tastierino (7 8 9 in alto)</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Tasti freccia</translation>
    </message>
    <message>
        <source>Move between the cells</source>
        <translation>Spostarsi tra le caselle</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>Play the cell that has the focus</source>
        <translation>Giocare nella casella che ha il focus</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Move through the controls</source>
        <translation>Spostarsi tra i controlli</translation>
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
        <translation>Facile</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>Above the level slider&apos;s high end, 23 pixels wide: a word of at most five or six letters. It also names level 3, &quot;Level 3, Hard&quot;.</extracomment>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Level %1, %2</source>
        <extracomment>A level at an end of the slider: %1 its number, %2 the word at that end (&quot;Easy&quot;, &quot;Hard&quot;).</extracomment>
        <translation>Livello %1, %2</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Livello %1</translation>
    </message>
    <message>
        <source>takes the centre, then plays along rows and columns; stronger than level 1, weaker than levels 2 and 3</source>
        <translation>occupa il centro, poi gioca lungo righe e colonne; più forte del livello 1, più debole dei livelli 2 e 3</translation>
    </message>
    <message>
        <source>takes the first free cell, reading from the top left; the weakest level</source>
        <translation>occupa la prima casella libera, leggendo dall&apos;alto a sinistra; il livello più debole</translation>
    </message>
    <message>
        <source>blocks your lines, and takes a corner when it holds the centre; stronger than levels 0 and 1</source>
        <translation>blocca le tue linee e prende un angolo quando occupa il centro; più forte dei livelli 0 e 1</translation>
    </message>
    <message>
        <source>completes its own lines, then blocks yours; the strongest level</source>
        <translation>completa le proprie linee, poi blocca le tue; il livello più forte</translation>
    </message>
</context>
<context>
    <name>Log</name>
    <message>
        <source>Analyse: %1</source>
        <extracomment>The computer&apos;s log; %1 is the board read as one number.</extracomment>
        <translation>Analisi: %1</translation>
    </message>
    <message>
        <source>Anylse: %1</source>
        <extracomment>The computer&apos;s log; %1 is the board read as one number.</extracomment>
        <translation>Analisi: %1</translation>
    </message>
    <message>
        <source>Building Field...</source>
        <translation>Costruzione della griglia…</translation>
    </message>
    <message>
        <source>Low Lewel Choice: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Scelta di livello basso: %1-%2</translation>
    </message>
    <message>
        <source>Check &quot;Nonsenese&quot; stragety: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Verifica della strategia «Assurdo»: %1-%2</translation>
    </message>
    <message>
        <source>~ Starting Specialstragety ~</source>
        <translation>~ Avvio della strategia speciale ~</translation>
    </message>
    <message>
        <source>Specialstragety playable in %1 %2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Strategia speciale giocabile in %1 %2</translation>
    </message>
    <message>
        <source>Specialstragety playable in%1 3</source>
        <extracomment>%1 is the row of a cell in the third column.</extracomment>
        <translation>Strategia speciale giocabile in %1 3</translation>
    </message>
    <message>
        <source>~ Starting defence~</source>
        <translation>~ Avvio della difesa ~</translation>
    </message>
    <message>
        <source>Checking Strategy %1 for leaks</source>
        <extracomment>%1 is a row of the board, which the log calls a strategy.</extracomment>
        <translation>Ricerca di falle nella strategia %1</translation>
    </message>
    <message>
        <source>Checking Row %1 for leaks</source>
        <extracomment>%1 is a column of the board, which the log calls a row.</extracomment>
        <translation>Ricerca di falle nella riga %1</translation>
    </message>
    <message>
        <source>Leak in Row%1 found</source>
        <extracomment>%1 is the row or the column that was checked.</extracomment>
        <translation>Falla trovata nella riga %1</translation>
    </message>
    <message>
        <source>Checking Strategy 11-22-33 for leaks</source>
        <translation>Ricerca di falle nella strategia 11-22-33</translation>
    </message>
    <message>
        <source>Leak in Stragety 11-22-33 found!</source>
        <translation>Falla trovata nella strategia 11-22-33!</translation>
    </message>
    <message>
        <source>Checking Strategy 13-22-33 for leaks</source>
        <translation>Ricerca di falle nella strategia 13-22-33</translation>
    </message>
    <message>
        <source>Possibility to defend in: %1</source>
        <extracomment>%1 is the free cell&apos;s place in its row or column.</extracomment>
        <translation>Possibilità di difesa in: %1</translation>
    </message>
    <message>
        <source>Possibility to defend in: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Possibilità di difesa in: %1-%2</translation>
    </message>
    <message>
        <source>~ No need of defence ~</source>
        <translation>~ Nessuna difesa necessaria ~</translation>
    </message>
    <message>
        <source>~ Starting Cross strageties ~</source>
        <translation>~ Avvio delle strategie «Croce» ~</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 13-22-31 inizialised:</source>
        <translation>Strategia «Croce» 13-22-31 inizializzata:</translation>
    </message>
    <message>
        <source>Playing Stragety 13-22-31</source>
        <translation>Esecuzione della strategia 13-22-31</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 13-22-31 canceled!</source>
        <translation>Strategia «Croce» 13-22-31 annullata!</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 31-13-13 inizialised:</source>
        <translation>Strategia «Croce» 31-13-13 inizializzata:</translation>
    </message>
    <message>
        <source>Playing Stragety 31-13-13</source>
        <translation>Esecuzione della strategia 31-13-13</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 31-13-13 canceled</source>
        <translation>Strategia «Croce» 31-13-13 annullata</translation>
    </message>
    <message>
        <source>Stragety 33-11-11 inizialised:</source>
        <translation>Strategia 33-11-11 inizializzata:</translation>
    </message>
    <message>
        <source>Playing Stragety 11-22-33</source>
        <translation>Esecuzione della strategia 11-22-33</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 33-11-11 canceled</source>
        <translation>Strategia «Croce» 33-11-11 annullata</translation>
    </message>
    <message>
        <source>Stragety 11-33-33 inizialised:</source>
        <translation>Strategia 11-33-33 inizializzata:</translation>
    </message>
    <message>
        <source>Playing Stragety 11-33-33</source>
        <translation>Esecuzione della strategia 11-33-33</translation>
    </message>
    <message>
        <source>~ Cross-Stragety failed! ~</source>
        <translation>~ Strategia «Croce» fallita! ~</translation>
    </message>
    <message>
        <source>~ Starting stragety &quot;Horizontal&quot; ~</source>
        <translation>~ Avvio della strategia «Orizzontale» ~</translation>
    </message>
    <message>
        <source>Playing stragety &quot;Horizontal&quot; in %1</source>
        <extracomment>%1 is a row of the board.</extracomment>
        <translation>Esecuzione della strategia «Orizzontale» in %1</translation>
    </message>
    <message>
        <source>~ Stragety &quot;Horizontal&quot; failed ~</source>
        <translation>~ Strategia «Orizzontale» fallita ~</translation>
    </message>
    <message>
        <source>~ Begin stragety &quot;Vertical&quot; ~</source>
        <translation>~ Avvio della strategia «Verticale» ~</translation>
    </message>
    <message>
        <source>Playing Stragety &quot;Vertical&quot; in %1</source>
        <extracomment>%1 is a column of the board.</extracomment>
        <translation>Esecuzione della strategia «Verticale» in %1</translation>
    </message>
    <message>
        <source>~ Strategy &quot;Vertical&quot; failed ~</source>
        <translation>~ Strategia «Verticale» fallita ~</translation>
    </message>
    <message>
        <source>Perfect play</source>
        <extracomment>A line of the computer&apos;s log while &quot;Never lose&quot; is on, in place of its strategies&apos; lines.</extracomment>
        <translation>Gioco perfetto</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Fild is already occupied!</source>
        <extracomment>A click on a cell that already holds a mark.</extracomment>
        <translation>La casella è già occupata!</translation>
    </message>
    <message>
        <source>The game has ended!</source>
        <extracomment>A click on the board after the game has ended.</extracomment>
        <translation>La partita è finita!</translation>
    </message>
    <message>
        <source>A new game will be started!</source>
        <translation>Sta per iniziare una nuova partita!</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>Board</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>Computer&apos;s log</source>
        <translation>Registro del computer</translation>
    </message>
    <message>
        <source>Computer&apos;s log, up and down</source>
        <translation>Registro del computer, scorrimento verticale</translation>
    </message>
    <message>
        <source>Computer&apos;s log, left and right</source>
        <translation>Registro del computer, scorrimento orizzontale</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a free cell holds.</extracomment>
        <translation>vuota</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell of the board; %3 is its mark or &quot;empty&quot;.</extracomment>
        <translation>Riga %1, colonna %2: %3</translation>
    </message>
    <message>
        <source>Winning line</source>
        <translation>Linea vincente</translation>
    </message>
    <message>
        <source>No result yet</source>
        <translation>Nessun risultato per ora</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <translation>Risultato: %1</translation>
    </message>
    <message>
        <source>Next mark: %1</source>
        <translation>Prossimo segno: %1</translation>
    </message>
    <message>
        <source>placed by the computer</source>
        <translation>messo dal computer</translation>
    </message>
    <message>
        <source>Winning line, %1</source>
        <translation>Linea vincente, %1</translation>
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
        <translation>Ha completato la propria linea: riga %1</translation>
    </message>
    <message>
        <source>Completed its own line: column %1</source>
        <translation>Ha completato la propria linea: colonna %1</translation>
    </message>
    <message>
        <source>Blocked your line in row %1 at column %2</source>
        <translation>Ha bloccato la tua linea nella riga %1, alla colonna %2</translation>
    </message>
    <message>
        <source>Blocked your line in column %1 at row %2</source>
        <translation>Ha bloccato la tua linea nella colonna %1, alla riga %2</translation>
    </message>
    <message>
        <source>Built on its own mark in column %1: %2</source>
        <translation>Ha proseguito dal proprio segno nella colonna %1: %2</translation>
    </message>
    <message>
        <source>Started on row %1, which was empty: %2</source>
        <translation>Ha iniziato dalla riga %1, che era vuota: %2</translation>
    </message>
    <message>
        <source>Built on its own mark in row %1: %2</source>
        <translation>Ha proseguito dal proprio segno nella riga %1: %2</translation>
    </message>
    <message>
        <source>The board was full: it placed nothing</source>
        <translation>La griglia era piena: non ha messo nessun segno</translation>
    </message>
    <message>
        <source>At level 1 it takes the first free cell: %1</source>
        <translation>Al livello 1 prende la prima casella libera: la %1</translation>
    </message>
    <message>
        <source>Took the centre: it was free</source>
        <translation>Ha occupato il centro: era libero</translation>
    </message>
    <message>
        <source>Took the first free cell, %1: nothing else applied</source>
        <translation>Ha occupato la prima casella libera, la %1: non si applicava nient&apos;altro</translation>
    </message>
    <message>
        <source>first free cell</source>
        <translation>prima casella libera</translation>
    </message>
    <message>
        <source>completion</source>
        <translation>completamento</translation>
    </message>
    <message>
        <source>defence</source>
        <translation>difesa</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>centro</translation>
    </message>
    <message>
        <source>cross</source>
        <translation>croce</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>orizzontale</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>verticale</translation>
    </message>
    <message>
        <source>last resort</source>
        <translation>ultima risorsa</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>Kept the win</source>
        <translation>Ha mantenuto la vittoria</translation>
    </message>
    <message>
        <source>Kept the draw</source>
        <translation>Ha mantenuto il pareggio</translation>
    </message>
    <message>
        <source>The game was already lost</source>
        <translation>La partita era già persa</translation>
    </message>
    <message>
        <source>A mistake: after this the game can only be drawn; %1 would have kept the win</source>
        <translation>Un errore: dopo questa mossa si può solo pareggiare; giocare nella %1 avrebbe mantenuto la vittoria</translation>
    </message>
    <message>
        <source>A mistake: after this you could force a win; %1 would have kept the win</source>
        <translation>Un errore: dopo questa mossa potevi forzare la vittoria; giocare nella %1 avrebbe mantenuto la vittoria</translation>
    </message>
    <message>
        <source>A mistake: after this you could force a win; %1 would have held the draw</source>
        <translation>Un errore: dopo questa mossa potevi forzare la vittoria; giocare nella %1 avrebbe mantenuto il pareggio</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could force a win; %1 would have kept the win</source>
        <translation>Un errore: dopo questa mossa il computer poteva forzare la vittoria; giocare nella %1 avrebbe mantenuto la vittoria</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could force a win; %1 would have held the draw</source>
        <translation>Un errore: dopo questa mossa il computer poteva forzare la vittoria; giocare nella %1 avrebbe mantenuto il pareggio</translation>
    </message>
    <message>
        <source>A mistake: after this %2 could force a win; %1 would have kept the win</source>
        <translation>Un errore: dopo questa mossa %2 poteva forzare la vittoria; giocare nella %1 avrebbe mantenuto la vittoria</translation>
    </message>
    <message>
        <source>A mistake: after this %2 could force a win; %1 would have held the draw</source>
        <translation>Un errore: dopo questa mossa %2 poteva forzare la vittoria; giocare nella %1 avrebbe mantenuto il pareggio</translation>
    </message>
    <message>
        <source>Completed a line at %1 and won</source>
        <translation>Ha completato una linea nella %1 e ha vinto</translation>
    </message>
    <message>
        <source>Perfect play: won at %1</source>
        <translation>Gioco perfetto: ha vinto nella %1</translation>
    </message>
    <message>
        <source>Perfect play: kept the win</source>
        <translation>Gioco perfetto: ha mantenuto la vittoria</translation>
    </message>
    <message>
        <source>Perfect play: held out as long as it could</source>
        <translation>Gioco perfetto: ha resistito il più a lungo possibile</translation>
    </message>
    <message>
        <source>Perfect play: kept the draw</source>
        <translation>Gioco perfetto: ha mantenuto il pareggio</translation>
    </message>
    <message>
        <source>perfect play</source>
        <translation>gioco perfetto</translation>
    </message>
    <message>
        <source>Blocked your line on the diagonal from top left at %1</source>
        <translation>Ha bloccato la tua linea sulla diagonale dall&apos;alto a sinistra, nella %1</translation>
    </message>
    <message>
        <source>Blocked your line on the diagonal from top right at %1</source>
        <translation>Ha bloccato la tua linea sulla diagonale dall&apos;alto a destra, nella %1</translation>
    </message>
    <message>
        <source>Took the corner at %1: its opposite corner was free</source>
        <translation>Ha preso l&apos;angolo nella %1: l&apos;angolo opposto era libero</translation>
    </message>
    <message>
        <source>Took the corner at %1</source>
        <translation>Ha preso l&apos;angolo nella %1</translation>
    </message>
    <message>
        <source>Took the corner at %1: it already held the opposite corner, at %2</source>
        <translation>Ha preso l&apos;angolo nella %1: occupava già l&apos;angolo opposto, nella %2</translation>
    </message>
    <message>
        <source>A mistake: you could have won at once at %1, completing %2</source>
        <translation>Un errore: potevi vincere subito nella %1, completando la %2</translation>
    </message>
    <message>
        <source>A mistake: it could have won at once at %1, completing %2</source>
        <translation>Un errore: poteva vincere subito nella %1, completando la %2</translation>
    </message>
    <message>
        <source>A mistake: %3 could have won at once at %1, completing %2</source>
        <translation>Un errore: %3 poteva vincere subito nella %1, completando la %2</translation>
    </message>
    <message>
        <source>A mistake: the computer threatened %1, and only %2 stopped it</source>
        <translation>Un errore: il computer minacciava la %1, e solo un segno nella %2 lo fermava</translation>
    </message>
    <message>
        <source>A mistake: you threatened %1, and only %2 stopped it</source>
        <translation>Un errore: minacciavi la %1, e solo un segno nella %2 ti fermava</translation>
    </message>
    <message>
        <source>A mistake: %3 threatened %1, and only %2 stopped it</source>
        <translation>Un errore: %3 minacciava la %1, e solo un segno nella %2 lo fermava</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Un errore: dopo questa mossa il computer poteva fare due linee insieme nella %1, la %2 e la %3, e se ne può bloccare solo una</translation>
    </message>
    <message>
        <source>A mistake: after this you could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Un errore: dopo questa mossa potevi fare due linee insieme nella %1, la %2 e la %3, e se ne può bloccare solo una</translation>
    </message>
    <message>
        <source>A mistake: after this %4 could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Un errore: dopo questa mossa %4 poteva fare due linee insieme nella %1, la %2 e la %3, e se ne può bloccare solo una</translation>
    </message>
    <message>
        <source>Completed %1 and won</source>
        <translation>Ha completato la %1 e ha vinto</translation>
    </message>
    <message>
        <source>Made two lines at once, %1 and %2: only one can be blocked</source>
        <translation>Ha fatto due linee insieme, la %1 e la %2: se ne può bloccare solo una</translation>
    </message>
    <message>
        <source>Kept the draw: the only move that did</source>
        <translation>Ha mantenuto il pareggio: l&apos;unica mossa che ci riusciva</translation>
    </message>
    <message>
        <source>Result: a draw, the board full and no line complete</source>
        <translation>Risultato: pareggio, con la griglia piena e nessuna linea completa</translation>
    </message>
    <message>
        <source>Result: you won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Risultato: hai vinto, completando la %1 nella %2, dopo due linee insieme nella %3</translation>
    </message>
    <message>
        <source>Result: you won, completing %1 at %2</source>
        <translation>Risultato: hai vinto, completando la %1 nella %2</translation>
    </message>
    <message>
        <source>Result: the computer won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Risultato: ha vinto il computer, completando la %1 nella %2, dopo due linee insieme nella %3</translation>
    </message>
    <message>
        <source>Result: the computer won, completing %1 at %2</source>
        <translation>Risultato: ha vinto il computer, completando la %1 nella %2</translation>
    </message>
    <message>
        <source>Result: %4 won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Risultato: ha vinto %4, completando la %1 nella %2, dopo due linee insieme nella %3</translation>
    </message>
    <message>
        <source>Result: %3 won, completing %1 at %2</source>
        <translation>Risultato: ha vinto %3, completando la %1 nella %2</translation>
    </message>
    <message>
        <source>Set up two lines at once: once %1 is blocked at %2, a mark at %3 makes two</source>
        <translation>Ha preparato due linee insieme: una volta bloccata la %1 nella %2, un segno nella %3 ne fa due</translation>
    </message>
</context>
<context>
    <name>ReasoningWindow</name>
    <message>
        <source>Move %1: the computer played %2 in %3 at level %4, strategy: %5</source>
        <translation>Mossa %1: il computer ha giocato %2 nella %3 al livello %4, strategia: %5</translation>
    </message>
    <message>
        <source>Move %1: you played %2 in %3</source>
        <translation>Mossa %1: hai giocato %2 nella %3</translation>
    </message>
    <message>
        <source>Move %1: %2 played in %3</source>
        <translation>Mossa %1: %2 ha giocato nella %3</translation>
    </message>
    <message>
        <source>The game&apos;s first mistake</source>
        <translation>Il primo errore della partita</translation>
    </message>
    <message>
        <source>Computer&apos;s reasoning</source>
        <translation>Ragionamento del computer</translation>
    </message>
    <message>
        <source>On each small board: the cell played is framed, the cells the computer weighed are shaded, and a better cell is drawn dashed.</source>
        <translation>Su ogni piccola griglia la casella giocata è riquadrata, le caselle valutate dal computer sono ombreggiate e una casella migliore è tratteggiata.</translation>
    </message>
    <message>
        <source>Moves of this game</source>
        <translation>Mosse di questa partita</translation>
    </message>
    <message>
        <source>Human VS Human: the computer does not play</source>
        <translation>Due giocatori: il computer non gioca</translation>
    </message>
    <message>
        <source>Human VS CPU, the computer at level %1</source>
        <translation>Contro il computer, al livello %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1. The game&apos;s first mistake</source>
        <translation>%1. Il primo errore della partita</translation>
    </message>
    <message>
        <source>No moves yet in this game.</source>
        <translation>Ancora nessuna mossa in questa partita.</translation>
    </message>
    <message>
        <source>No mistake so far: every move kept what the position held.</source>
        <translation>Nessun errore finora: ogni mossa ha mantenuto ciò che la posizione offriva.</translation>
    </message>
    <message>
        <source>The first mistake: move %1, %2 in %3.</source>
        <translation>Il primo errore: mossa %1, %2 nella %3.</translation>
    </message>
    <message>
        <source>Human VS CPU, the computer playing perfectly: Never lose</source>
        <translation>Contro il computer, che gioca alla perfezione: Non perdere mai</translation>
    </message>
    <message>
        <source>Each card with the lines the computer wrote to its log for that move</source>
        <translation>Ogni scheda con le righe che il computer ha scritto nel suo registro per quella mossa</translation>
    </message>
    <message>
        <source>&amp;Show the log&apos;s lines</source>
        <translation>&amp;Mostra le righe del registro</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>%1 has won</source>
        <extracomment>The result, in large letters under the board; %1 is the mark &quot;X&quot; or &quot;O&quot;.</extracomment>
        <translation>%1 ha vinto</translation>
    </message>
    <message>
        <source>Nobody has won</source>
        <translation>Nessuno ha vinto</translation>
    </message>
    <message>
        <source>%1 has won!</source>
        <extracomment>The result between two people, in large letters under the board; %1 is the mark &quot;X&quot; or &quot;O&quot;.</extracomment>
        <translation>%1 ha vinto!</translation>
    </message>
    <message>
        <source>Nobody has won!</source>
        <translation>Nessuno ha vinto!</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>Against the computer</source>
        <translation>Contro il computer</translation>
    </message>
    <message>
        <source>Between two people</source>
        <translation>Tra due persone</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>You won</source>
        <translation>Le tue vittorie</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Pareggi</translation>
    </message>
    <message>
        <source>The computer won</source>
        <translation>Vittorie del computer</translation>
    </message>
    <message>
        <source>X won</source>
        <translation>Vittorie di X</translation>
    </message>
    <message>
        <source>O won</source>
        <translation>Vittorie di O</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partite</translation>
    </message>
    <message>
        <source>Reset scores</source>
        <translation>Azzera il punteggio</translation>
    </message>
    <message>
        <source>Never lose</source>
        <extracomment>The score&apos;s row of the games played while &quot;Never lose&quot; was on.</extracomment>
        <translation>Non perdere mai</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A row of the score as a screen reader reads it: %1 the row (&quot;Level 3, Hard&quot;), %2 its first count (&quot;you won 1&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>you won %1</source>
        <extracomment>A count of the score, read aloud: &quot;you won 1&quot;.</extracomment>
        <translation>le tue vittorie %1</translation>
    </message>
    <message>
        <source>drawn %1</source>
        <extracomment>A count of the score, read aloud: &quot;drawn 0&quot;.</extracomment>
        <translation>pareggi %1</translation>
    </message>
    <message>
        <source>the computer won %1</source>
        <extracomment>A count of the score, read aloud: &quot;the computer won 0&quot;.</extracomment>
        <translation>vittorie del computer %1</translation>
    </message>
    <message>
        <source>X won %1</source>
        <extracomment>A count of the score, read aloud: &quot;X won 1&quot;.</extracomment>
        <translation>vittorie di X %1</translation>
    </message>
    <message>
        <source>O won %1</source>
        <extracomment>A count of the score, read aloud: &quot;O won 0&quot;.</extracomment>
        <translation>vittorie di O %1</translation>
    </message>
    <message>
        <source>Set every count of the score back to 0? This cannot be undone.</source>
        <translation>Azzerare tutti i conteggi del punteggio? L&apos;operazione non si può annullare.</translation>
    </message>
    <message>
        <source>The score is reset: every count is 0.</source>
        <translation>Il punteggio è azzerato: tutti i conteggi sono a 0.</translation>
    </message>
    <message>
        <source>&amp;Reset scores</source>
        <extracomment>The score dialog&apos;s button; &amp; marks its access letter.</extracomment>
        <translation>&amp;Azzera il punteggio</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quoxel: cannot read the settings in %1; the game starts as new</source>
        <translation>quoxel: impossibile leggere le impostazioni in %1; il gioco parte da zero</translation>
    </message>
    <message>
        <source>quoxel: the settings in %1 are not a regular file; the game starts as new and leaves it as it is</source>
        <translation>quoxel: le impostazioni in %1 non sono un file normale; il gioco parte da zero e lo lascia com&apos;è</translation>
    </message>
    <message>
        <source>quoxel: the settings in %1 are larger than the game ever writes; the game starts as new and leaves them as they are</source>
        <translation>quoxel: le impostazioni in %1 sono più grandi di quanto il gioco possa mai scrivere; il gioco parte da zero e le lascia come sono</translation>
    </message>
    <message>
        <source>quoxel: cannot keep the settings in %1 (%2); the change is not saved</source>
        <translation>quoxel: impossibile salvare le impostazioni in %1 (%2); la modifica non è stata salvata</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>row %1 column %2</source>
        <translation>riga %1, colonna %2</translation>
    </message>
    <message>
        <source>%1, row %2 column %3</source>
        <extracomment>A mark just written; %1 is &quot;X&quot; or &quot;O&quot;, %2 and %3 the cell&apos;s row and column.</extracomment>
        <translation>%1, riga %2, colonna %3</translation>
    </message>
    <message>
        <source>Computer: %1, row %2 column %3</source>
        <extracomment>The computer&apos;s reply; %1 is &quot;X&quot; or &quot;O&quot;, %2 and %3 the cell&apos;s row and column.</extracomment>
        <translation>Computer: %1, riga %2, colonna %3</translation>
    </message>
    <message>
        <source>diagonal from top left</source>
        <translation>diagonale dall&apos;alto a sinistra</translation>
    </message>
    <message>
        <source>diagonal from top right</source>
        <translation>diagonale dall&apos;alto a destra</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>riga %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonna %1</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <extracomment>%1 is the marks taken back: &quot;X, row 2 column 2; O, row 1 column 1&quot;.</extracomment>
        <translation>Annullato: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <extracomment>%1 is the marks put back: &quot;X, row 2 column 2; O, row 1 column 1&quot;.</extracomment>
        <translation>Rifatto: %1</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Pareggio</translation>
    </message>
    <message>
        <source>%1 wins: %2</source>
        <translation>Ha vinto %1: %2</translation>
    </message>
    <message>
        <source>The computer wins: %1</source>
        <translation>Ha vinto il computer: %1</translation>
    </message>
    <message>
        <source>You win: %1</source>
        <translation>Hai vinto: %1</translation>
    </message>
    <message>
        <source>%1 to play</source>
        <translation>Tocca a %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
    <message>
        <source>Row %1: %2, %3, %4</source>
        <translation>Riga %1: %2, %3, %4</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Suggerimento: %1</translation>
    </message>
    <message>
        <source>Nothing has been said yet</source>
        <translation>Non è stato ancora detto nulla</translation>
    </message>
    <message>
        <source>No hint: the game is over</source>
        <translation>Nessun suggerimento: la partita è finita</translation>
    </message>
    <message>
        <source>No hint: the board is full</source>
        <translation>Nessun suggerimento: la griglia è piena</translation>
    </message>
    <message>
        <source>Hint: %1. Played well from here, this wins</source>
        <extracomment>A hint where the side to move can force a win; %1 is the cell.</extracomment>
        <translation>Suggerimento: %1. Giocando bene da qui, questa mossa vince</translation>
    </message>
    <message>
        <source>Hint: %1. The game is lost against best play; this holds out longest</source>
        <extracomment>A hint where best play by the other side wins whatever is played; %1 is the cell.</extracomment>
        <translation>Suggerimento: %1. Contro il gioco migliore dell&apos;avversario la partita è persa; questa mossa resiste più a lungo</translation>
    </message>
    <message>
        <source>%1: on</source>
        <extracomment>%1 is an option of the menu, just ticked: &quot;Never lose: on&quot;.</extracomment>
        <translation>%1: attivato</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>%1 is an option of the menu, just unticked: &quot;Never lose: off&quot;.</extracomment>
        <translation>%1: disattivato</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Your settings and score cannot be kept: %1. The game goes on, and tries again at each change.</source>
        <translation>Non è possibile salvare le tue impostazioni e il tuo punteggio: %1. Il gioco continua e riprova a ogni modifica.</translation>
    </message>
    <message>
        <source>Your settings and score are kept again.</source>
        <translation>Le tue impostazioni e il tuo punteggio vengono di nuovo salvati.</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>Right-click or press the Menu key for the menu</source>
        <translation>Fai clic destro o premi il tasto Menu per aprire il menu</translation>
    </message>
    <message>
        <source>Two people take turns at this window</source>
        <translation>Due persone giocano a turno in questa finestra</translation>
    </message>
    <message>
        <source>You play against the computer</source>
        <translation>Giochi contro il computer</translation>
    </message>
    <message>
        <source>The computer makes the first move of every new game; a change starts a new game</source>
        <translation>Il computer fa la prima mossa di ogni nuova partita; cambiare questa opzione avvia una nuova partita</translation>
    </message>
    <message>
        <source>Start a new game; Undo brings this one back</source>
        <translation>Inizia una nuova partita; Annulla ripristina questa</translation>
    </message>
    <message>
        <source>The computer&apos;s reasoning in this game, line by line</source>
        <translation>Il ragionamento del computer in questa partita, riga per riga</translation>
    </message>
    <message>
        <source>The mark the next move writes</source>
        <translation>Il segno che verrà scritto con la prossima mossa</translation>
    </message>
    <message>
        <source>The level does not apply while &quot;Never lose&quot; is on: the computer plays perfectly</source>
        <translation>Il livello non vale finché «Non perdere mai» è attivo: il computer gioca alla perfezione</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Spiel</source>
        <extracomment>The title of the group of options beside the board (the English text is German for &quot;game&quot;).</extracomment>
        <translation>Partita</translation>
    </message>
    <message>
        <source>Human VS Human</source>
        <extracomment>A radio button 121 pixels wide, its circle included.</extracomment>
        <translation>Due giocatori</translation>
    </message>
    <message>
        <source>Human VS CPU</source>
        <extracomment>A radio button 97 pixels wide, its circle included.</extracomment>
        <translation>Contro il computer</translation>
    </message>
    <message>
        <source>CPU starts</source>
        <extracomment>A check box 89 pixels wide, its box included: the computer makes the first move of every game.</extracomment>
        <translation>Inizia il computer</translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>Above the computer&apos;s level slider, 29 pixels wide.</extracomment>
        <translation>Livello:</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>The button that starts a new game.</extracomment>
        <translation>Ricomincia</translation>
    </message>
    <message>
        <source>Next:</source>
        <extracomment>In large letters before the mark that is played next, 80 pixels wide: a short word.</extracomment>
        <translation>Turno:</translation>
    </message>
</context>
</TS>
