<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Actions</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>About Quoxel</source>
        <translation>Over Quoxel</translation>
    </message>
    <message>
        <source>Noughts and crosses against a friend or the computer.</source>
        <translation>Boter-kaas-en-eieren tegen een vriend of tegen de computer.</translation>
    </message>
    <message>
        <source>MIT licence. Copyright (c) 2026 The Quoxel developers.</source>
        <translation>MIT-licentie. Copyright (c) 2026 de ontwikkelaars van Quoxel.</translation>
    </message>
    <message>
        <source>Open this window&apos;s menu</source>
        <translation>Het menu van dit venster openen</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tip</translation>
    </message>
    <message>
        <source>Read the &amp;board</source>
        <translation>&amp;Bord voorlezen</translation>
    </message>
    <message>
        <source>Sa&amp;y that again</source>
        <translation>Nogmaals &amp;zeggen</translation>
    </message>
    <message>
        <source>&amp;Computer&apos;s reasoning</source>
        <translation>Redenering van de &amp;computer</translation>
    </message>
    <message>
        <source>Show the computer&apos;s &amp;last move</source>
        <translation>&amp;Laatste zet van de computer tonen</translation>
    </message>
    <message>
        <source>&amp;Pause before the computer replies</source>
        <translation>&amp;Wachten voordat de computer antwoordt</translation>
    </message>
    <message>
        <source>Ne&amp;ver lose</source>
        <translation>Nooit &amp;verliezen</translation>
    </message>
    <message>
        <source>&amp;Score</source>
        <translation>&amp;Stand</translation>
    </message>
    <message>
        <source>Re&amp;member my settings</source>
        <translation>&amp;Mijn instellingen onthouden</translation>
    </message>
    <message>
        <source>Ho&amp;w to play</source>
        <translation>Spel&amp;uitleg</translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation>Sn&amp;eltoetsen</translation>
    </message>
    <message>
        <source>&amp;About Quoxel</source>
        <translation>Over &amp;Quoxel</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>R&amp;edo</source>
        <translation>O&amp;pnieuw</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Widget style: Fusion, Windows, ...</source>
        <translation>Stijl van de bedieningselementen: Fusion, Windows, …</translation>
    </message>
    <message>
        <source>A Qt style sheet for the window.</source>
        <translation>Een Qt-stijlblad voor het venster.</translation>
    </message>
    <message>
        <source>Print how many widgets were left at exit.</source>
        <translation>Bij het afsluiten tonen hoeveel widgets er over waren.</translation>
    </message>
    <message>
        <source>Noughts and crosses against a friend or the computer.</source>
        <translation>Boter-kaas-en-eieren tegen een vriend of tegen de computer.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Onverwacht argument “%1”.</translation>
    </message>
    <message>
        <source>quoxel: %1 Try &apos;quoxel --help&apos;.</source>
        <translation>quoxel: %1 Probeer “quoxel --help”.</translation>
    </message>
    <message>
        <source>the platform %1 with no display (DISPLAY is not set)</source>
        <extracomment>A platform tried, put after &quot;with&quot; in &quot;quoxel: cannot open a window with %1&quot;.</extracomment>
        <translation>het platform %1 zonder beeldscherm (de variabele DISPLAY is niet ingesteld)</translation>
    </message>
    <message>
        <source>the platform %1 on the display %2</source>
        <extracomment>A platform tried, %2 the display&apos;s name (&quot;:0&quot;, &quot;wayland-0&quot;).</extracomment>
        <translation>het platform %1 op beeldscherm %2</translation>
    </message>
    <message>
        <source>the platform %1</source>
        <translation>het platform %1</translation>
    </message>
    <message>
        <source>%1, nor with %2</source>
        <extracomment>Two or more platforms tried: %1 those before (itself this text where three were tried), %2 the next one.</extracomment>
        <translation>%1, noch met %2</translation>
    </message>
    <message>
        <source>quoxel: cannot open a window with %1</source>
        <translation>quoxel: kan geen venster openen met %1</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a scale factor from 0.1 to 10; ignored</source>
        <translation>quoxel: %1=%2 is geen schaalfactor van 0,1 tot 10; genegeerd</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a list of scale factors from 0.1 to 10; ignored</source>
        <translation>quoxel: %1=%2 is geen lijst van schaalfactoren van 0,1 tot 10; genegeerd</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a DPI from 10 to 960; ignored</source>
        <translation>quoxel: %1=%2 is geen DPI-waarde van 10 tot 960; genegeerd</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>The game</source>
        <translation>Het spel</translation>
    </message>
    <message>
        <source>Two sides write X and O on the board in turn. The first to fill a row, a column or a diagonal with its mark wins; a full board without such a line is a draw, &quot;Nobody has won&quot;.</source>
        <translation>Twee spelers schrijven om beurten X en O op het bord. Wie als eerste een rij, een kolom of een diagonaal met zijn teken vult, wint; een vol bord zonder zo’n lijn is gelijkspel: “Niemand heeft gewonnen”.</translation>
    </message>
    <message>
        <source>Click a free cell, or press its digit (1 to 9 in reading order, the keypad as it is laid out), to write the mark shown after &quot;Next:&quot;. A taken cell, or a click once the game is over, is answered by a message and changes nothing.</source>
        <translation>Klik op een vrij vak, of druk op het cijfer ervan (1 tot 9 in leesvolgorde, op het numerieke toetsenblok volgens de indeling), om het teken te schrijven dat na “Aan zet:” staat. Een bezet vak, of een klik als het spel voorbij is, wordt met een melding beantwoord en verandert niets.</translation>
    </message>
    <message>
        <source>Against the computer or a friend</source>
        <translation>Tegen de computer of een vriend</translation>
    </message>
    <message>
        <source>&quot;Human VS CPU&quot;, the mode at start: you play against the computer, which answers each of your moves at once. &quot;Human VS Human&quot;: two people take turns at this window. The mode can change in the middle of a game; the board stays.</source>
        <translation>“Tegen de computer”, de modus bij het starten: de computer beantwoordt elk van uw zetten meteen. “Twee spelers”: twee mensen spelen om beurten in dit venster. De modus kan midden in een spel veranderen; het bord blijft staan.</translation>
    </message>
    <message>
        <source>The levels</source>
        <translation>De niveaus</translation>
    </message>
    <message>
        <source>The slider sets how the computer plays, from &quot;Easy&quot; (level 0) to &quot;Hard&quot; (level 3, the level at start):</source>
        <translation>De schuifregelaar bepaalt hoe de computer speelt, van “Makkelijk” (niveau 0) tot “Moeilijk” (niveau 3, het niveau bij het starten):</translation>
    </message>
    <message>
        <source>Who starts, and with which mark</source>
        <translation>Wie begint, en met welk teken</translation>
    </message>
    <message>
        <source>&quot;Reset&quot;, or %1, starts a new game. It opens with the mark the last game ended on, so the next game may start with O rather than X: the mark after &quot;Next:&quot; is the one the first move writes.</source>
        <translation>“Opnieuw beginnen”, of %1, start een nieuw spel. Dat begint met het teken waarop het vorige spel eindigde, dus het volgende spel kan met O beginnen in plaats van met X: het teken na “Aan zet:” is het teken dat de eerste zet schrijft.</translation>
    </message>
    <message>
        <source>When &quot;CPU starts&quot; is ticked, the computer makes the first move of every new game. Ticking or unticking it starts a new game.</source>
        <translation>Als “Computer begint” is aangevinkt, doet de computer de eerste zet van elk nieuw spel. Aan- of uitvinken start een nieuw spel.</translation>
    </message>
    <message>
        <source>The log and the computer&apos;s reasoning</source>
        <translation>Het logboek en de redenering van de computer</translation>
    </message>
    <message>
        <source>The box at the bottom is the computer&apos;s log: as it moves, it lists the strategies it tries, drops or plays, in its own words, and a last line &quot;Anylse:&quot; or &quot;Analyse:&quot; with the board read as a number.</source>
        <translation>Het veld onderaan is het logboek van de computer: terwijl hij zet, somt hij in zijn eigen woorden de strategieën op die hij probeert, laat vallen of speelt, en een laatste regel “Analyse:” met het bord als getal gelezen.</translation>
    </message>
    <message>
        <source>Help while you play</source>
        <translation>Hulp tijdens het spelen</translation>
    </message>
    <message>
        <source>%1 undoes: against the computer your move and its reply, between people one mark; after a new game it brings the last game back whole. %2 redoes.</source>
        <translation>%1 maakt ongedaan: tegen de computer uw zet en zijn antwoord, tussen twee mensen één teken; na een nieuw spel haalt het de vorige partij in zijn geheel terug. %2 voert het opnieuw uit.</translation>
    </message>
    <message>
        <source>The menu</source>
        <translation>Het menu</translation>
    </message>
    <message>
        <source>Right-click anywhere in the window but the log, or press the Menu key or %1, for the window&apos;s menu: a new game, undo and redo, the hint, the computer&apos;s reasoning, the options, the score, this help and the list of keys.</source>
        <translation>Klik met de rechtermuisknop ergens in het venster behalve in het logboek, of druk op de Menu-toets of %1, voor het menu van het venster: een nieuw spel, ongedaan maken en opnieuw, de tip, de redenering van de computer, de opties, de stand, deze hulp en de lijst met toetsen.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Toetsen</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Speluitleg</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;: %2.</source>
        <extracomment>A level of How to play&apos;s list: %1 the level&apos;s name, %2 what the computer does at it.</extracomment>
        <translation>&lt;b&gt;%1&lt;/b&gt;: %2.</translation>
    </message>
    <message>
        <source>%1 gives a hint: the focus moves to the best cell for the side to move, which is ringed until the next move, and a note at the cell names it, with what best play holds from there when it is a win or a loss.</source>
        <translation>%1 geeft een tip: de focus gaat naar het beste vak voor de speler die aan zet is; dat vak blijft omcirkeld tot de volgende zet, en een notitie bij het vak noemt het en zegt, als het om winst of verlies gaat, waartoe het beste spel vanaf daar leidt.</translation>
    </message>
    <message>
        <source>%1 reads the whole board row by row, and %2 says the last announcement again, to a screen reader and as a note over the board.</source>
        <translation>%1 leest het hele bord rij voor rij voor, en %2 herhaalt de laatste melding, voor de schermlezer en als notitie boven het bord.</translation>
    </message>
    <message>
        <source>&quot;Never lose&quot;, in the menu, has the computer play perfectly, so that it never loses: a partner to learn against. The level slider is set aside while it is on, and its games count in a row of their own in the score.</source>
        <translation>“Nooit verliezen” in het menu laat de computer perfect spelen, zodat hij nooit verliest: een tegenstander om van te leren. Zolang het aan staat, doet de schuifregelaar voor het niveau niet mee, en die partijen tellen in een eigen rij van de stand.</translation>
    </message>
    <message>
        <source>The log names a cell by two digits, its row and then its column: &quot;13&quot; is row 1, column 3. Its defence lines check the rows as &quot;Strategy 1&quot; to &quot;Strategy 3&quot; and the columns as &quot;Row 1&quot; to &quot;Row 3&quot;, so &quot;Leak in Row2 found&quot; may mean row 2 or column 2; the reasoning window says which, in plain words.</source>
        <translation>Het logboek noemt een vak met twee cijfers, eerst de rij en dan de kolom: “13” is rij 1, kolom 3. De verdedigingsregels controleren de rijen als “Strategie 1” tot “Strategie 3” en de kolommen als “Rij 1” tot “Rij 3”, dus “Lek gevonden in rij 2” kan rij 2 of kolom 2 betekenen; het venster met de redenering zegt in gewone woorden welke.</translation>
    </message>
    <message>
        <source>&quot;Computer&apos;s reasoning&quot; (%1) tells the game in a window of its own, move by move: the level and the strategy of each of the computer&apos;s marks, the cells it weighed, and whether each move, yours too, kept the win or the draw, with the idea behind it: a win missed, a threat not blocked, two lines at once made or allowed, the only move that held the draw. Its last card tells how the game ended.</source>
        <translation>“Redenering van de computer” (%1) vertelt de partij zet voor zet in een eigen venster: het niveau en de strategie van elk teken van de computer, de vakken die hij overwoog, en of elke zet, ook die van u, de winst of het gelijkspel behield, met het idee erachter: een gemiste winst, een niet geblokkeerde dreiging, twee lijnen tegelijk gemaakt of toegestaan, de enige zet die het gelijkspel hield. De laatste kaart vertelt hoe de partij afliep.</translation>
    </message>
    <message>
        <source>&quot;Score&quot; (%1) shows the wins, draws and losses against the computer at each level, and the games between two people.</source>
        <translation>“Stand” (%1) toont de overwinningen, gelijke spelen en nederlagen tegen de computer op elk niveau, en de partijen tussen twee mensen.</translation>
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
        <translation>Het vak met dat nummer spelen, in leesvolgorde</translation>
    </message>
    <message>
        <source>Keypad 1 … 9</source>
        <translation>Numeriek toetsenblok 1 … 9</translation>
    </message>
    <message>
        <source>Play the cell in the keypad&apos;s layout (7 8 9 on top)</source>
        <translation>Het vak spelen volgens de indeling van het numerieke toetsenblok (7 8 9 boven)</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Pijltjestoetsen</translation>
    </message>
    <message>
        <source>Move between the cells</source>
        <translation>Tussen de vakken bewegen</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spatiebalk</translation>
    </message>
    <message>
        <source>Play the cell that has the focus</source>
        <translation>Het vak met de focus spelen</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Move through the controls</source>
        <translation>Door de bedieningselementen gaan</translation>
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
        <translation>Makkelijk</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>Above the level slider&apos;s high end, 23 pixels wide: a word of at most five or six letters. It also names level 3, &quot;Level 3, Hard&quot;.</extracomment>
        <translation>Moeilijk</translation>
    </message>
    <message>
        <source>Level %1, %2</source>
        <extracomment>A level at an end of the slider: %1 its number, %2 the word at that end (&quot;Easy&quot;, &quot;Hard&quot;).</extracomment>
        <translation>Niveau %1, %2</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>takes the centre, then plays along rows and columns; stronger than level 1, weaker than levels 2 and 3</source>
        <translation>neemt het midden en speelt dan langs rijen en kolommen; sterker dan niveau 1, zwakker dan niveau 2 en 3</translation>
    </message>
    <message>
        <source>takes the first free cell, reading from the top left; the weakest level</source>
        <translation>neemt het eerste vrije vak, gelezen vanaf linksboven; het zwakste niveau</translation>
    </message>
    <message>
        <source>blocks your lines, and takes a corner when it holds the centre; stronger than levels 0 and 1</source>
        <translation>blokkeert uw lijnen en neemt een hoek als de computer het midden heeft; sterker dan niveau 0 en 1</translation>
    </message>
    <message>
        <source>completes its own lines, then blocks yours; the strongest level</source>
        <translation>maakt zijn eigen lijnen af en blokkeert daarna de uwe; het sterkste niveau</translation>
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
        <translation>Bord opbouwen …</translation>
    </message>
    <message>
        <source>Low Lewel Choice: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Keuze op laag niveau: %1-%2</translation>
    </message>
    <message>
        <source>Check &quot;Nonsenese&quot; stragety: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Strategie “Onzin” controleren: %1-%2</translation>
    </message>
    <message>
        <source>~ Starting Specialstragety ~</source>
        <translation>~ Speciale strategie starten ~</translation>
    </message>
    <message>
        <source>Specialstragety playable in %1 %2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Speciale strategie speelbaar in %1 %2</translation>
    </message>
    <message>
        <source>Specialstragety playable in%1 3</source>
        <extracomment>%1 is the row of a cell in the third column.</extracomment>
        <translation>Speciale strategie speelbaar in %1 3</translation>
    </message>
    <message>
        <source>~ Starting defence~</source>
        <translation>~ Verdediging starten ~</translation>
    </message>
    <message>
        <source>Checking Strategy %1 for leaks</source>
        <extracomment>%1 is a row of the board, which the log calls a strategy.</extracomment>
        <translation>Strategie %1 op lekken controleren</translation>
    </message>
    <message>
        <source>Checking Row %1 for leaks</source>
        <extracomment>%1 is a column of the board, which the log calls a row.</extracomment>
        <translation>Rij %1 op lekken controleren</translation>
    </message>
    <message>
        <source>Leak in Row%1 found</source>
        <extracomment>%1 is the row or the column that was checked.</extracomment>
        <translation>Lek gevonden in rij %1</translation>
    </message>
    <message>
        <source>Checking Strategy 11-22-33 for leaks</source>
        <translation>Strategie 11-22-33 op lekken controleren</translation>
    </message>
    <message>
        <source>Leak in Stragety 11-22-33 found!</source>
        <translation>Lek gevonden in strategie 11-22-33!</translation>
    </message>
    <message>
        <source>Checking Strategy 13-22-33 for leaks</source>
        <translation>Strategie 13-22-33 op lekken controleren</translation>
    </message>
    <message>
        <source>Possibility to defend in: %1</source>
        <extracomment>%1 is the free cell&apos;s place in its row or column.</extracomment>
        <translation>Verdediging mogelijk in: %1</translation>
    </message>
    <message>
        <source>Possibility to defend in: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Verdediging mogelijk in: %1-%2</translation>
    </message>
    <message>
        <source>~ No need of defence ~</source>
        <translation>~ Geen verdediging nodig ~</translation>
    </message>
    <message>
        <source>~ Starting Cross strageties ~</source>
        <translation>~ Kruisstrategieën starten ~</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 13-22-31 inizialised:</source>
        <translation>Strategie “Kruis” 13-22-31 geïnitialiseerd:</translation>
    </message>
    <message>
        <source>Playing Stragety 13-22-31</source>
        <translation>Strategie 13-22-31 spelen</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 13-22-31 canceled!</source>
        <translation>Strategie “Kruis” 13-22-31 afgebroken!</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 31-13-13 inizialised:</source>
        <translation>Strategie “Kruis” 31-13-13 geïnitialiseerd:</translation>
    </message>
    <message>
        <source>Playing Stragety 31-13-13</source>
        <translation>Strategie 31-13-13 spelen</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 31-13-13 canceled</source>
        <translation>Strategie “Kruis” 31-13-13 afgebroken</translation>
    </message>
    <message>
        <source>Stragety 33-11-11 inizialised:</source>
        <translation>Strategie 33-11-11 geïnitialiseerd:</translation>
    </message>
    <message>
        <source>Playing Stragety 11-22-33</source>
        <translation>Strategie 11-22-33 spelen</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 33-11-11 canceled</source>
        <translation>Strategie “Kruis” 33-11-11 afgebroken</translation>
    </message>
    <message>
        <source>Stragety 11-33-33 inizialised:</source>
        <translation>Strategie 11-33-33 geïnitialiseerd:</translation>
    </message>
    <message>
        <source>Playing Stragety 11-33-33</source>
        <translation>Strategie 11-33-33 spelen</translation>
    </message>
    <message>
        <source>~ Cross-Stragety failed! ~</source>
        <translation>~ Kruisstrategie mislukt! ~</translation>
    </message>
    <message>
        <source>~ Starting stragety &quot;Horizontal&quot; ~</source>
        <translation>~ Strategie “Horizontaal” starten ~</translation>
    </message>
    <message>
        <source>Playing stragety &quot;Horizontal&quot; in %1</source>
        <extracomment>%1 is a row of the board.</extracomment>
        <translation>Strategie “Horizontaal” spelen in %1</translation>
    </message>
    <message>
        <source>~ Stragety &quot;Horizontal&quot; failed ~</source>
        <translation>~ Strategie “Horizontaal” mislukt ~</translation>
    </message>
    <message>
        <source>~ Begin stragety &quot;Vertical&quot; ~</source>
        <translation>~ Strategie “Verticaal” beginnen ~</translation>
    </message>
    <message>
        <source>Playing Stragety &quot;Vertical&quot; in %1</source>
        <extracomment>%1 is a column of the board.</extracomment>
        <translation>Strategie “Verticaal” spelen in %1</translation>
    </message>
    <message>
        <source>~ Strategy &quot;Vertical&quot; failed ~</source>
        <translation>~ Strategie “Verticaal” mislukt ~</translation>
    </message>
    <message>
        <source>Perfect play</source>
        <extracomment>A line of the computer&apos;s log while &quot;Never lose&quot; is on, in place of its strategies&apos; lines.</extracomment>
        <translation>Perfect spel</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Fild is already occupied!</source>
        <extracomment>A click on a cell that already holds a mark.</extracomment>
        <translation>Dit vak is al bezet!</translation>
    </message>
    <message>
        <source>The game has ended!</source>
        <extracomment>A click on the board after the game has ended.</extracomment>
        <translation>Het spel is afgelopen!</translation>
    </message>
    <message>
        <source>A new game will be started!</source>
        <translation>Er begint een nieuw spel!</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>Board</source>
        <translation>Speelbord</translation>
    </message>
    <message>
        <source>Computer&apos;s log</source>
        <translation>Logboek van de computer</translation>
    </message>
    <message>
        <source>Computer&apos;s log, up and down</source>
        <translation>Logboek van de computer, omhoog en omlaag</translation>
    </message>
    <message>
        <source>Computer&apos;s log, left and right</source>
        <translation>Logboek van de computer, links en rechts</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a free cell holds.</extracomment>
        <translation>leeg</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell of the board; %3 is its mark or &quot;empty&quot;.</extracomment>
        <translation>Rij %1, kolom %2: %3</translation>
    </message>
    <message>
        <source>Winning line</source>
        <translation>Winnende lijn</translation>
    </message>
    <message>
        <source>No result yet</source>
        <translation>Nog geen uitslag</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <translation>Uitslag: %1</translation>
    </message>
    <message>
        <source>Next mark: %1</source>
        <translation>Volgend teken: %1</translation>
    </message>
    <message>
        <source>placed by the computer</source>
        <translation>geplaatst door de computer</translation>
    </message>
    <message>
        <source>Winning line, %1</source>
        <translation>Winnende lijn, %1</translation>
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
        <translation>Eigen lijn voltooid: rij %1</translation>
    </message>
    <message>
        <source>Completed its own line: column %1</source>
        <translation>Eigen lijn voltooid: kolom %1</translation>
    </message>
    <message>
        <source>Blocked your line in row %1 at column %2</source>
        <translation>Uw lijn geblokkeerd in rij %1 bij kolom %2</translation>
    </message>
    <message>
        <source>Blocked your line in column %1 at row %2</source>
        <translation>Uw lijn geblokkeerd in kolom %1 bij rij %2</translation>
    </message>
    <message>
        <source>Built on its own mark in column %1: %2</source>
        <translation>Voortgebouwd op het eigen teken in kolom %1: %2</translation>
    </message>
    <message>
        <source>Started on row %1, which was empty: %2</source>
        <translation>Begonnen in rij %1, die leeg was: %2</translation>
    </message>
    <message>
        <source>Built on its own mark in row %1: %2</source>
        <translation>Voortgebouwd op het eigen teken in rij %1: %2</translation>
    </message>
    <message>
        <source>The board was full: it placed nothing</source>
        <translation>Het bord was vol: niets geplaatst</translation>
    </message>
    <message>
        <source>At level 1 it takes the first free cell: %1</source>
        <translation>Op niveau 1 neemt de computer het eerste vrije vak: %1</translation>
    </message>
    <message>
        <source>Took the centre: it was free</source>
        <translation>Het midden genomen: het was vrij</translation>
    </message>
    <message>
        <source>Took the first free cell, %1: nothing else applied</source>
        <translation>Het eerste vrije vak genomen, %1: niets anders was van toepassing</translation>
    </message>
    <message>
        <source>first free cell</source>
        <translation>eerste vrije vak</translation>
    </message>
    <message>
        <source>completion</source>
        <translation>afmaken</translation>
    </message>
    <message>
        <source>defence</source>
        <translation>verdediging</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>midden</translation>
    </message>
    <message>
        <source>cross</source>
        <translation>kruis</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>horizontaal</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>verticaal</translation>
    </message>
    <message>
        <source>last resort</source>
        <translation>laatste redmiddel</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>Kept the win</source>
        <translation>Winst behouden</translation>
    </message>
    <message>
        <source>Kept the draw</source>
        <translation>Gelijkspel behouden</translation>
    </message>
    <message>
        <source>The game was already lost</source>
        <translation>Het spel was al verloren</translation>
    </message>
    <message>
        <source>A mistake: after this the game can only be drawn; %1 would have kept the win</source>
        <translation>Een fout: hierna kan het spel alleen nog gelijk eindigen; een zet op %1 had de winst behouden</translation>
    </message>
    <message>
        <source>A mistake: after this you could force a win; %1 would have kept the win</source>
        <translation>Een fout: hierna kon u de winst afdwingen; een zet op %1 had de winst behouden</translation>
    </message>
    <message>
        <source>A mistake: after this you could force a win; %1 would have held the draw</source>
        <translation>Een fout: hierna kon u de winst afdwingen; een zet op %1 had het gelijkspel behouden</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could force a win; %1 would have kept the win</source>
        <translation>Een fout: hierna kon de computer de winst afdwingen; een zet op %1 had de winst behouden</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could force a win; %1 would have held the draw</source>
        <translation>Een fout: hierna kon de computer de winst afdwingen; een zet op %1 had het gelijkspel behouden</translation>
    </message>
    <message>
        <source>A mistake: after this %2 could force a win; %1 would have kept the win</source>
        <translation>Een fout: hierna kon %2 de winst afdwingen; een zet op %1 had de winst behouden</translation>
    </message>
    <message>
        <source>A mistake: after this %2 could force a win; %1 would have held the draw</source>
        <translation>Een fout: hierna kon %2 de winst afdwingen; een zet op %1 had het gelijkspel behouden</translation>
    </message>
    <message>
        <source>Completed a line at %1 and won</source>
        <translation>Lijn voltooid op %1 en gewonnen</translation>
    </message>
    <message>
        <source>Perfect play: won at %1</source>
        <translation>Perfect spel: gewonnen op %1</translation>
    </message>
    <message>
        <source>Perfect play: kept the win</source>
        <translation>Perfect spel: winst behouden</translation>
    </message>
    <message>
        <source>Perfect play: held out as long as it could</source>
        <translation>Perfect spel: zo lang mogelijk standgehouden</translation>
    </message>
    <message>
        <source>Perfect play: kept the draw</source>
        <translation>Perfect spel: gelijkspel behouden</translation>
    </message>
    <message>
        <source>perfect play</source>
        <translation>perfect spel</translation>
    </message>
    <message>
        <source>Blocked your line on the diagonal from top left at %1</source>
        <translation>Uw lijn op de diagonaal vanaf linksboven geblokkeerd op %1</translation>
    </message>
    <message>
        <source>Blocked your line on the diagonal from top right at %1</source>
        <translation>Uw lijn op de diagonaal vanaf rechtsboven geblokkeerd op %1</translation>
    </message>
    <message>
        <source>Took the corner at %1: its opposite corner was free</source>
        <translation>Hoek op %1 genomen: de tegenoverliggende hoek was vrij</translation>
    </message>
    <message>
        <source>Took the corner at %1</source>
        <translation>Hoek op %1 genomen</translation>
    </message>
    <message>
        <source>Took the corner at %1: it already held the opposite corner, at %2</source>
        <translation>Hoek op %1 genomen: de tegenoverliggende hoek, op %2, was al van de computer</translation>
    </message>
    <message>
        <source>A mistake: you could have won at once at %1, completing %2</source>
        <translation>Een fout: u had meteen kunnen winnen op %1, lijn: %2</translation>
    </message>
    <message>
        <source>A mistake: it could have won at once at %1, completing %2</source>
        <translation>Een fout: de computer had meteen kunnen winnen op %1, lijn: %2</translation>
    </message>
    <message>
        <source>A mistake: %3 could have won at once at %1, completing %2</source>
        <translation>Een fout: %3 had meteen kunnen winnen op %1, lijn: %2</translation>
    </message>
    <message>
        <source>A mistake: the computer threatened %1, and only %2 stopped it</source>
        <translation>Een fout: de computer dreigde %1 te voltooien, en alleen een zet op %2 kon dat verhinderen</translation>
    </message>
    <message>
        <source>A mistake: you threatened %1, and only %2 stopped it</source>
        <translation>Een fout: u dreigde %1 te voltooien, en alleen een zet op %2 kon dat verhinderen</translation>
    </message>
    <message>
        <source>A mistake: %3 threatened %1, and only %2 stopped it</source>
        <translation>Een fout: %3 dreigde %1 te voltooien, en alleen een zet op %2 kon dat verhinderen</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Een fout: hierna kon de computer met een zet op %1 twee lijnen tegelijk maken, %2 en %3, en er kan er maar één worden geblokkeerd</translation>
    </message>
    <message>
        <source>A mistake: after this you could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Een fout: hierna kon u met een zet op %1 twee lijnen tegelijk maken, %2 en %3, en er kan er maar één worden geblokkeerd</translation>
    </message>
    <message>
        <source>A mistake: after this %4 could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Een fout: hierna kon %4 met een zet op %1 twee lijnen tegelijk maken, %2 en %3, en er kan er maar één worden geblokkeerd</translation>
    </message>
    <message>
        <source>Completed %1 and won</source>
        <translation>Lijn voltooid en gewonnen: %1</translation>
    </message>
    <message>
        <source>Made two lines at once, %1 and %2: only one can be blocked</source>
        <translation>Twee lijnen tegelijk gemaakt, %1 en %2: er kan er maar één worden geblokkeerd</translation>
    </message>
    <message>
        <source>Kept the draw: the only move that did</source>
        <translation>Gelijkspel behouden: de enige zet die dat deed</translation>
    </message>
    <message>
        <source>Result: a draw, the board full and no line complete</source>
        <translation>Uitslag: gelijkspel, het bord vol en geen lijn compleet</translation>
    </message>
    <message>
        <source>Result: you won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Uitslag: u hebt gewonnen door %1 te voltooien op %2, na twee lijnen tegelijk op %3</translation>
    </message>
    <message>
        <source>Result: you won, completing %1 at %2</source>
        <translation>Uitslag: u hebt gewonnen door %1 te voltooien op %2</translation>
    </message>
    <message>
        <source>Result: the computer won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Uitslag: de computer heeft gewonnen door %1 te voltooien op %2, na twee lijnen tegelijk op %3</translation>
    </message>
    <message>
        <source>Result: the computer won, completing %1 at %2</source>
        <translation>Uitslag: de computer heeft gewonnen door %1 te voltooien op %2</translation>
    </message>
    <message>
        <source>Result: %4 won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Uitslag: %4 heeft gewonnen door %1 te voltooien op %2, na twee lijnen tegelijk op %3</translation>
    </message>
    <message>
        <source>Result: %3 won, completing %1 at %2</source>
        <translation>Uitslag: %3 heeft gewonnen door %1 te voltooien op %2</translation>
    </message>
    <message>
        <source>Set up two lines at once: once %1 is blocked at %2, a mark at %3 makes two</source>
        <translation>Twee lijnen tegelijk voorbereid: zodra %1 op %2 is geblokkeerd, maakt een teken op %3 er twee</translation>
    </message>
</context>
<context>
    <name>ReasoningWindow</name>
    <message>
        <source>Move %1: the computer played %2 in %3 at level %4, strategy: %5</source>
        <translation>Zet %1: de computer speelde %2 op %3 op niveau %4, strategie: %5</translation>
    </message>
    <message>
        <source>Move %1: you played %2 in %3</source>
        <translation>Zet %1: u speelde %2 op %3</translation>
    </message>
    <message>
        <source>Move %1: %2 played in %3</source>
        <translation>Zet %1: %2 speelde op %3</translation>
    </message>
    <message>
        <source>The game&apos;s first mistake</source>
        <translation>De eerste fout van de partij</translation>
    </message>
    <message>
        <source>Computer&apos;s reasoning</source>
        <translation>Redenering van de computer</translation>
    </message>
    <message>
        <source>On each small board: the cell played is framed, the cells the computer weighed are shaded, and a better cell is drawn dashed.</source>
        <translation>Op elk klein bord is het gespeelde vak omkaderd, zijn de vakken die de computer overwoog gearceerd en is een beter vak gestreept getekend.</translation>
    </message>
    <message>
        <source>Moves of this game</source>
        <translation>Zetten van deze partij</translation>
    </message>
    <message>
        <source>Human VS Human: the computer does not play</source>
        <translation>Twee spelers: de computer speelt niet mee</translation>
    </message>
    <message>
        <source>Human VS CPU, the computer at level %1</source>
        <translation>Tegen de computer op niveau %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1. The game&apos;s first mistake</source>
        <translation>%1. De eerste fout van de partij</translation>
    </message>
    <message>
        <source>No moves yet in this game.</source>
        <translation>Nog geen zetten in deze partij.</translation>
    </message>
    <message>
        <source>No mistake so far: every move kept what the position held.</source>
        <translation>Tot nu toe geen fout: elke zet behield wat de stelling bood.</translation>
    </message>
    <message>
        <source>The first mistake: move %1, %2 in %3.</source>
        <translation>De eerste fout: zet %1, %2 op %3.</translation>
    </message>
    <message>
        <source>Human VS CPU, the computer playing perfectly: Never lose</source>
        <translation>Tegen de computer, die perfect speelt: Nooit verliezen</translation>
    </message>
    <message>
        <source>Each card with the lines the computer wrote to its log for that move</source>
        <translation>Elke kaart met de regels die de computer bij die zet in zijn logboek schreef</translation>
    </message>
    <message>
        <source>&amp;Show the log&apos;s lines</source>
        <translation>Regels van het logboek &amp;tonen</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>%1 has won</source>
        <extracomment>The result, in large letters under the board; %1 is the mark &quot;X&quot; or &quot;O&quot;.</extracomment>
        <translation>%1 heeft gewonnen</translation>
    </message>
    <message>
        <source>Nobody has won</source>
        <translation>Niemand heeft gewonnen</translation>
    </message>
    <message>
        <source>%1 has won!</source>
        <extracomment>The result between two people, in large letters under the board; %1 is the mark &quot;X&quot; or &quot;O&quot;.</extracomment>
        <translation>%1 heeft gewonnen!</translation>
    </message>
    <message>
        <source>Nobody has won!</source>
        <translation>Niemand heeft gewonnen!</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>Against the computer</source>
        <translation>Tegen de computer</translation>
    </message>
    <message>
        <source>Between two people</source>
        <translation>Tussen twee mensen</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>You won</source>
        <translation>Door u gewonnen</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Gelijkspel</translation>
    </message>
    <message>
        <source>The computer won</source>
        <translation>Door de computer gewonnen</translation>
    </message>
    <message>
        <source>X won</source>
        <translation>Door X gewonnen</translation>
    </message>
    <message>
        <source>O won</source>
        <translation>Door O gewonnen</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partijen</translation>
    </message>
    <message>
        <source>Reset scores</source>
        <translation>Stand wissen</translation>
    </message>
    <message>
        <source>Never lose</source>
        <extracomment>The score&apos;s row of the games played while &quot;Never lose&quot; was on.</extracomment>
        <translation>Nooit verliezen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A row of the score as a screen reader reads it: %1 the row (&quot;Level 3, Hard&quot;), %2 its first count (&quot;you won 1&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>you won %1</source>
        <extracomment>A count of the score, read aloud: &quot;you won 1&quot;.</extracomment>
        <translation>door u gewonnen %1</translation>
    </message>
    <message>
        <source>drawn %1</source>
        <extracomment>A count of the score, read aloud: &quot;drawn 0&quot;.</extracomment>
        <translation>gelijkspel %1</translation>
    </message>
    <message>
        <source>the computer won %1</source>
        <extracomment>A count of the score, read aloud: &quot;the computer won 0&quot;.</extracomment>
        <translation>door de computer gewonnen %1</translation>
    </message>
    <message>
        <source>X won %1</source>
        <extracomment>A count of the score, read aloud: &quot;X won 1&quot;.</extracomment>
        <translation>door X gewonnen %1</translation>
    </message>
    <message>
        <source>O won %1</source>
        <extracomment>A count of the score, read aloud: &quot;O won 0&quot;.</extracomment>
        <translation>door O gewonnen %1</translation>
    </message>
    <message>
        <source>Set every count of the score back to 0? This cannot be undone.</source>
        <translation>Alle tellingen van de stand op 0 zetten? Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>The score is reset: every count is 0.</source>
        <translation>De stand is gewist: alle tellingen staan op 0.</translation>
    </message>
    <message>
        <source>&amp;Reset scores</source>
        <extracomment>The score dialog&apos;s button; &amp; marks its access letter.</extracomment>
        <translation>&amp;Stand wissen</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quoxel: cannot read the settings in %1; the game starts as new</source>
        <translation>quoxel: kan de instellingen in %1 niet lezen; het spel begint met de standaardinstellingen</translation>
    </message>
    <message>
        <source>quoxel: the settings in %1 are not a regular file; the game starts as new and leaves it as it is</source>
        <translation>quoxel: de instellingen in %1 zijn geen gewoon bestand; het spel begint met de standaardinstellingen en laat het zoals het is</translation>
    </message>
    <message>
        <source>quoxel: the settings in %1 are larger than the game ever writes; the game starts as new and leaves them as they are</source>
        <translation>quoxel: de instellingen in %1 zijn groter dan het spel ooit schrijft; het spel begint met de standaardinstellingen en laat ze zoals ze zijn</translation>
    </message>
    <message>
        <source>quoxel: cannot keep the settings in %1 (%2); the change is not saved</source>
        <translation>quoxel: kan de instellingen niet bewaren in %1 (%2); de wijziging wordt niet opgeslagen</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>row %1 column %2</source>
        <translation>rij %1, kolom %2</translation>
    </message>
    <message>
        <source>%1, row %2 column %3</source>
        <extracomment>A mark just written; %1 is &quot;X&quot; or &quot;O&quot;, %2 and %3 the cell&apos;s row and column.</extracomment>
        <translation>%1, rij %2, kolom %3</translation>
    </message>
    <message>
        <source>Computer: %1, row %2 column %3</source>
        <extracomment>The computer&apos;s reply; %1 is &quot;X&quot; or &quot;O&quot;, %2 and %3 the cell&apos;s row and column.</extracomment>
        <translation>Computer: %1, rij %2, kolom %3</translation>
    </message>
    <message>
        <source>diagonal from top left</source>
        <translation>de diagonaal vanaf linksboven</translation>
    </message>
    <message>
        <source>diagonal from top right</source>
        <translation>de diagonaal vanaf rechtsboven</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>rij %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>kolom %1</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <extracomment>%1 is the marks taken back: &quot;X, row 2 column 2; O, row 1 column 1&quot;.</extracomment>
        <translation>Ongedaan gemaakt: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <extracomment>%1 is the marks put back: &quot;X, row 2 column 2; O, row 1 column 1&quot;.</extracomment>
        <translation>Opnieuw uitgevoerd: %1</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Gelijkspel</translation>
    </message>
    <message>
        <source>%1 wins: %2</source>
        <translation>%1 wint: %2</translation>
    </message>
    <message>
        <source>The computer wins: %1</source>
        <translation>De computer wint: %1</translation>
    </message>
    <message>
        <source>You win: %1</source>
        <translation>U wint: %1</translation>
    </message>
    <message>
        <source>%1 to play</source>
        <translation>%1 is aan zet</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>Row %1: %2, %3, %4</source>
        <translation>Rij %1: %2, %3, %4</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Tip: %1</translation>
    </message>
    <message>
        <source>Nothing has been said yet</source>
        <translation>Er is nog niets gezegd</translation>
    </message>
    <message>
        <source>No hint: the game is over</source>
        <translation>Geen tip: het spel is afgelopen</translation>
    </message>
    <message>
        <source>No hint: the board is full</source>
        <translation>Geen tip: het bord is vol</translation>
    </message>
    <message>
        <source>Hint: %1. Played well from here, this wins</source>
        <extracomment>A hint where the side to move can force a win; %1 is the cell.</extracomment>
        <translation>Tip: %1. Als u hierna goed speelt, wint deze zet</translation>
    </message>
    <message>
        <source>Hint: %1. The game is lost against best play; this holds out longest</source>
        <extracomment>A hint where best play by the other side wins whatever is played; %1 is the cell.</extracomment>
        <translation>Tip: %1. Tegen het beste spel is de partij verloren; deze zet houdt het langst stand</translation>
    </message>
    <message>
        <source>%1: on</source>
        <extracomment>%1 is an option of the menu, just ticked: &quot;Never lose: on&quot;.</extracomment>
        <translation>%1: aan</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>%1 is an option of the menu, just unticked: &quot;Never lose: off&quot;.</extracomment>
        <translation>%1: uit</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Your settings and score cannot be kept: %1. The game goes on, and tries again at each change.</source>
        <translation>Uw instellingen en de stand kunnen niet worden bewaard: %1. Het spel gaat door en probeert het bij elke wijziging opnieuw.</translation>
    </message>
    <message>
        <source>Your settings and score are kept again.</source>
        <translation>Uw instellingen en de stand worden weer bewaard.</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>Right-click or press the Menu key for the menu</source>
        <translation>Klik met de rechtermuisknop of druk op de Menu-toets voor het menu</translation>
    </message>
    <message>
        <source>Two people take turns at this window</source>
        <translation>Twee mensen spelen om beurten in dit venster</translation>
    </message>
    <message>
        <source>You play against the computer</source>
        <translation>U speelt tegen de computer</translation>
    </message>
    <message>
        <source>The computer makes the first move of every new game; a change starts a new game</source>
        <translation>De computer doet de eerste zet van elk nieuw spel; een wijziging start een nieuw spel</translation>
    </message>
    <message>
        <source>Start a new game; Undo brings this one back</source>
        <translation>Een nieuw spel beginnen; Ongedaan maken haalt dit spel terug</translation>
    </message>
    <message>
        <source>The computer&apos;s reasoning in this game, line by line</source>
        <translation>De redenering van de computer in deze partij, regel voor regel</translation>
    </message>
    <message>
        <source>The mark the next move writes</source>
        <translation>Het teken dat de volgende zet schrijft</translation>
    </message>
    <message>
        <source>The level does not apply while &quot;Never lose&quot; is on: the computer plays perfectly</source>
        <translation>Het niveau geldt niet zolang “Nooit verliezen” aan staat: de computer speelt perfect</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Spiel</source>
        <extracomment>The title of the group of options beside the board (the English text is German for &quot;game&quot;).</extracomment>
        <translation>Spel</translation>
    </message>
    <message>
        <source>Human VS Human</source>
        <extracomment>A radio button 121 pixels wide, its circle included.</extracomment>
        <translation>Twee spelers</translation>
    </message>
    <message>
        <source>Human VS CPU</source>
        <extracomment>A radio button 97 pixels wide, its circle included.</extracomment>
        <translation>Tegen de computer</translation>
    </message>
    <message>
        <source>CPU starts</source>
        <extracomment>A check box 89 pixels wide, its box included: the computer makes the first move of every game.</extracomment>
        <translation>Computer begint</translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>Above the computer&apos;s level slider, 29 pixels wide.</extracomment>
        <translation>Niveau:</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>The button that starts a new game.</extracomment>
        <translation>Opnieuw beginnen</translation>
    </message>
    <message>
        <source>Next:</source>
        <extracomment>In large letters before the mark that is played next, 80 pixels wide: a short word.</extracomment>
        <translation>Aan zet:</translation>
    </message>
</context>
</TS>
