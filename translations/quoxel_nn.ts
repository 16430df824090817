<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn" sourcelanguage="en">
<context>
    <name>Actions</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Snøggtastar</translation>
    </message>
    <message>
        <source>About Quoxel</source>
        <translation>Om Quoxel</translation>
    </message>
    <message>
        <source>Noughts and crosses against a friend or the computer.</source>
        <translation>Tripp-trapp-tresko mot ein ven eller datamaskinen.</translation>
    </message>
    <message>
        <source>MIT licence. Copyright (c) 2026 The Quoxel developers.</source>
        <translation>MIT-lisens. Opphavsrett (c) 2026 Quoxel-utviklarane.</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>N&amp;ytt spel</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Angra</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tips</translation>
    </message>
    <message>
        <source>Read the &amp;board</source>
        <translation>Les opp &amp;brettet</translation>
    </message>
    <message>
        <source>Sa&amp;y that again</source>
        <translation>Sei det &amp;ein gong til</translation>
    </message>
    <message>
        <source>&amp;Computer&apos;s reasoning</source>
        <translation>Tankegangen til &amp;datamaskinen</translation>
    </message>
    <message>
        <source>Show the computer&apos;s &amp;last move</source>
        <translation>&amp;Vis det siste trekket til datamaskinen</translation>
    </message>
    <message>
        <source>&amp;Pause before the computer replies</source>
        <translation>Vent &amp;før datamaskinen svarar</translation>
    </message>
    <message>
        <source>Ne&amp;ver lose</source>
        <translation>Tap a&amp;ldri</translation>
    </message>
    <message>
        <source>&amp;Score</source>
        <translation>&amp;Poengtavle</translation>
    </message>
    <message>
        <source>Re&amp;member my settings</source>
        <translation>Hugs innstillingane &amp;mine</translation>
    </message>
    <message>
        <source>Ho&amp;w to play</source>
        <translation>Sl&amp;ik spelar du</translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation>S&amp;nøggtastar</translation>
    </message>
    <message>
        <source>&amp;About Quoxel</source>
        <translation>&amp;Om Quoxel</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Avsl&amp;utt</translation>
    </message>
    <message>
        <source>Open this window&apos;s menu</source>
        <translation>Opna menyen til dette vindauget</translation>
    </message>
    <message>
        <source>R&amp;edo</source>
        <translation>&amp;Gjer om</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Widget style: Fusion, Windows, ...</source>
        <translation>Stil på skjermelementa: Fusion, Windows, …</translation>
    </message>
    <message>
        <source>A Qt style sheet for the window.</source>
        <translation>Eit Qt-stilark for vindauget.</translation>
    </message>
    <message>
        <source>Print how many widgets were left at exit.</source>
        <translation>Skriv ut kor mange skjermelement som var att ved avslutting.</translation>
    </message>
    <message>
        <source>Noughts and crosses against a friend or the computer.</source>
        <translation>Tripp-trapp-tresko mot ein ven eller datamaskinen.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Uventa argument «%1».</translation>
    </message>
    <message>
        <source>quoxel: %1 Try &apos;quoxel --help&apos;.</source>
        <translation>quoxel: %1 Prøv «quoxel --help».</translation>
    </message>
    <message>
        <source>the platform %1 with no display (DISPLAY is not set)</source>
        <extracomment>A platform tried, put after &quot;with&quot; in &quot;quoxel: cannot open a window with %1&quot;.</extracomment>
        <translation>plattforma %1 utan skjerm (miljøvariabelen DISPLAY er ikkje sett)</translation>
    </message>
    <message>
        <source>the platform %1 on the display %2</source>
        <extracomment>A platform tried, %2 the display&apos;s name (&quot;:0&quot;, &quot;wayland-0&quot;).</extracomment>
        <translation>plattforma %1 på skjermen %2</translation>
    </message>
    <message>
        <source>the platform %1</source>
        <translation>plattforma %1</translation>
    </message>
    <message>
        <source>%1, nor with %2</source>
        <extracomment>Two or more platforms tried: %1 those before (itself this text where three were tried), %2 the next one.</extracomment>
        <translation>%1, og heller ikkje med %2</translation>
    </message>
    <message>
        <source>quoxel: cannot open a window with %1</source>
        <translation>quoxel: kan ikkje opna eit vindauge med %1</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a scale factor from 0.1 to 10; ignored</source>
        <translation>quoxel: %1=%2 er ikkje ein skaleringsfaktor frå 0,1 til 10; blir ignorert</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a list of scale factors from 0.1 to 10; ignored</source>
        <translation>quoxel: %1=%2 er ikkje ei liste over skaleringsfaktorar frå 0,1 til 10; blir ignorert</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a DPI from 10 to 960; ignored</source>
        <translation>quoxel: %1=%2 er ikkje ein DPI-verdi frå 10 til 960; blir ignorert</translation>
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
        <translation>Spelet</translation>
    </message>
    <message>
        <source>Two sides write X and O on the board in turn. The first to fill a row, a column or a diagonal with its mark wins; a full board without such a line is a draw, &quot;Nobody has won&quot;.</source>
        <translation>To sider skriv etter tur X og O på brettet. Den som først fyller ei rad, ein kolonne eller ein diagonal med merket sitt, vinn; eit fullt brett utan ei slik linje er uavgjort: «Ingen har vunne».</translation>
    </message>
    <message>
        <source>Click a free cell, or press its digit (1 to 9 in reading order, the keypad as it is laid out), to write the mark shown after &quot;Next:&quot;. A taken cell, or a click once the game is over, is answered by a message and changes nothing.</source>
        <translation>Klikk på ei ledig rute, eller trykk på sifferet til ruta (1 til 9 i leserekkjefølgje, på taltastaturet slik det er ordna), for å skriva merket som står etter «Neste:». Ei oppteken rute, eller eit klikk når spelet er over, får ei melding til svar og endrar ingenting.</translation>
    </message>
    <message>
        <source>Against the computer or a friend</source>
        <translation>Mot datamaskinen eller ein ven</translation>
    </message>
    <message>
        <source>&quot;Human VS CPU&quot;, the mode at start: you play against the computer, which answers each of your moves at once. &quot;Human VS Human&quot;: two people take turns at this window. The mode can change in the middle of a game; the board stays.</source>
        <translation>«Mot datamaskinen», modusen ved start: Du spelar mot datamaskinen, som med ein gong svarar på kvart trekk du gjer. «To spelarar»: To personar spelar etter tur ved dette vindauget. Modusen kan endrast midt i eit spel; brettet blir ståande.</translation>
    </message>
    <message>
        <source>The levels</source>
        <translation>Nivåa</translation>
    </message>
    <message>
        <source>The slider sets how the computer plays, from &quot;Easy&quot; (level 0) to &quot;Hard&quot; (level 3, the level at start):</source>
        <translation>Glidebrytaren avgjer korleis datamaskinen spelar, frå «Lett» (nivå 0) til «Vanskeleg» (nivå 3, nivået ved start):</translation>
    </message>
    <message>
        <source>Who starts, and with which mark</source>
        <translation>Kven byrjar, og med kva merke</translation>
    </message>
    <message>
        <source>&quot;Reset&quot;, or %1, starts a new game. It opens with the mark the last game ended on, so the next game may start with O rather than X: the mark after &quot;Next:&quot; is the one the first move writes.</source>
        <translation>«Byrj på nytt», eller %1, startar eit nytt spel. Det opnar med merket som det førre spelet slutta på, så det neste spelet kan byrja med O i staden for X: Merket etter «Neste:» er det som det første trekket skriv.</translation>
    </message>
    <message>
        <source>When &quot;CPU starts&quot; is ticked, the computer makes the first move of every new game. Ticking or unticking it starts a new game.</source>
        <translation>Når «Datamaskin byrjar» er kryssa av, gjer datamaskinen det første trekket i kvart nytt spel. Å kryssa av eller fjerna krysset startar eit nytt spel.</translation>
    </message>
    <message>
        <source>The log and the computer&apos;s reasoning</source>
        <translation>Loggen og tankegangen til datamaskinen</translation>
    </message>
    <message>
        <source>The box at the bottom is the computer&apos;s log: as it moves, it lists the strategies it tries, drops or plays, in its own words, and a last line &quot;Anylse:&quot; or &quot;Analyse:&quot; with the board read as a number.</source>
        <translation>Feltet nedst er loggen til datamaskinen: Medan datamaskinen gjer trekka sine, ramsar han med eigne ord opp strategiane han prøver, forkastar eller spelar, og til slutt ei linje «Analyse:» med brettet lese som eit tal.</translation>
    </message>
    <message>
        <source>The log names a cell by two digits, its row and then its column: &quot;13&quot; is row 1, column 3. Its defence lines check the rows as &quot;Strategy 1&quot; to &quot;Strategy 3&quot; and the columns as &quot;Row 1&quot; to &quot;Row 3&quot;, so &quot;Leak in Row2 found&quot; may mean row 2 or column 2; the reasoning window says which, in plain words.</source>
        <translation>Loggen nemner ei rute med to siffer, først rada og så kolonnen: «13» er rad 1, kolonne 3. Forsvarslinjene i loggen kontrollerer radene som «strategi 1» til «strategi 3» og kolonnane som «rad 1» til «rad 3», så «Fann hol i rad 2» kan tyda rad 2 eller kolonne 2; vindauget med tankegangen seier med vanlege ord kva det gjeld.</translation>
    </message>
    <message>
        <source>&quot;Computer&apos;s reasoning&quot; (%1) tells the game in a window of its own, move by move: the level and the strategy of each of the computer&apos;s marks, the cells it weighed, and whether each move, yours too, kept the win or the draw, with the idea behind it: a win missed, a threat not blocked, two lines at once made or allowed, the only move that held the draw. Its last card tells how the game ended.</source>
        <translation>«Tankegangen til datamaskinen» (%1) fortel spelet trekk for trekk i eit eige vindauge: nivået og strategien bak kvart merke datamaskinen sette, rutene han vurderte, og om kvart trekk, også dine, heldt på sigeren eller det uavgjorde resultatet, med tanken bak: ein forspilt siger, eit trugsmål som ikkje vart blokkert, to linjer på ein gong, laga eller tillatne, det einaste trekket som heldt spelet uavgjort. Det siste kortet fortel korleis spelet enda.</translation>
    </message>
    <message>
        <source>Help while you play</source>
        <translation>Hjelp medan du spelar</translation>
    </message>
    <message>
        <source>%1 gives a hint: the focus moves to the best cell for the side to move, which is ringed until the next move, and a note at the cell names it, with what best play holds from there when it is a win or a loss.</source>
        <translation>%1 gjev eit tips: Fokuset flyttar seg til den beste ruta for den sida som er i trekket, og ruta får ein ring rundt seg fram til neste trekk; ein merknad ved ruta nemner henne og seier kva beste spel fører til derifrå, når det er siger eller tap.</translation>
    </message>
    <message>
        <source>%1 undoes: against the computer your move and its reply, between people one mark; after a new game it brings the last game back whole. %2 redoes.</source>
        <translation>%1 angrar: mot datamaskinen trekket ditt og svaret frå datamaskinen, mellom to personar eitt merke; etter eit nytt spel kjem heile det førre spelet tilbake. %2 gjer om.</translation>
    </message>
    <message>
        <source>&quot;Score&quot; (%1) shows the wins, draws and losses against the computer at each level, and the games between two people.</source>
        <translation>«Poengtavle» (%1) viser sigrar, uavgjorde parti og tap mot datamaskinen på kvart nivå, og partia mellom to personar.</translation>
    </message>
    <message>
        <source>&quot;Never lose&quot;, in the menu, has the computer play perfectly, so that it never loses: a partner to learn against. The level slider is set aside while it is on, and its games count in a row of their own in the score.</source>
        <translation>«Tap aldri» i menyen får datamaskinen til å spela perfekt, slik at han aldri tapar: ein motspelar å læra av. Glidebrytaren for nivå er ikkje i bruk så lenge innstillinga er på, og desse partia tel i ei eiga rad på poengtavla.</translation>
    </message>
    <message>
        <source>%1 reads the whole board row by row, and %2 says the last announcement again, to a screen reader and as a note over the board.</source>
        <translation>%1 les opp heile brettet rad for rad, og %2 seier den siste meldinga ein gong til, til skjermlesaren og som ein merknad over brettet.</translation>
    </message>
    <message>
        <source>The menu</source>
        <translation>Menyen</translation>
    </message>
    <message>
        <source>Right-click anywhere in the window but the log, or press the Menu key or %1, for the window&apos;s menu: a new game, undo and redo, the hint, the computer&apos;s reasoning, the options, the score, this help and the list of keys.</source>
        <translation>Høgreklikk kvar som helst i vindauget unnateke i loggen, eller trykk på menytasten eller %1, for å opna menyen til vindauget: nytt spel, angra og gjera om, tipset, tankegangen til datamaskinen, innstillingane, poengtavla, denne hjelpa og lista over tastar.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;: %2</source>
        <extracomment>A line of How to play&apos;s list of keys: %1 the keys, %2 what they do.</extracomment>
        <translation>&lt;b&gt;%1&lt;/b&gt;: %2</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tastar</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Slik spelar du</translation>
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
        <translation>Spel ruta med det nummeret, i leserekkjefølgje</translation>
    </message>
    <message>
        <source>Keypad 1 … 9</source>
        <translation>Taltastatur 1 … 9</translation>
    </message>
    <message>
        <source>Play the cell in the keypad&apos;s layout (7 8 9 on top)</source>
        <translation>Spel ruta etter oppsettet på taltastaturet (7 8 9 øvst)</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Piltastar</translation>
    </message>
    <message>
        <source>Move between the cells</source>
        <translation>Flytt mellom rutene</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Mellomrom</translation>
    </message>
    <message>
        <source>Play the cell that has the focus</source>
        <translation>Spel ruta som har fokus</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Move through the controls</source>
        <translation>Flytt gjennom kontrollane</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Easy</source>
        <extracomment>Above the level slider&apos;s low end, 23 pixels wide: a word of at most five or six letters. It also names level 0, &quot;Level 0, Easy&quot;.</extracomment>
        <translation>Lett</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>Above the level slider&apos;s high end, 23 pixels wide: a word of at most five or six letters. It also names level 3, &quot;Level 3, Hard&quot;.</extracomment>
        <translation>Vanskeleg</translation>
    </message>
    <message>
        <source>Level %1, %2</source>
        <extracomment>A level at an end of the slider: %1 its number, %2 the word at that end (&quot;Easy&quot;, &quot;Hard&quot;).</extracomment>
        <translation>Nivå %1, %2</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nivå %1</translation>
    </message>
    <message>
        <source>takes the centre, then plays along rows and columns; stronger than level 1, weaker than levels 2 and 3</source>
        <translation>tek midten og spelar så langs rader og kolonnar; sterkare enn nivå 1, svakare enn nivå 2 og 3</translation>
    </message>
    <message>
        <source>takes the first free cell, reading from the top left; the weakest level</source>
        <translation>tek den første ledige ruta, lese frå øvst til venstre; det svakaste nivået</translation>
    </message>
    <message>
        <source>blocks your lines, and takes a corner when it holds the centre; stronger than levels 0 and 1</source>
        <translation>blokkerer linjene dine og tek eit hjørne når datamaskinen har midten; sterkare enn nivå 0 og 1</translation>
    </message>
    <message>
        <source>completes its own lines, then blocks yours; the strongest level</source>
        <translation>fullfører sine eigne linjer og blokkerer så dine; det sterkaste nivået</translation>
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
        <translation>Analyse: %1</translation>
    </message>
    <message>
        <source>Anylse: %1</source>
        <extracomment>The computer&apos;s log; %1 is the board read as one number.</extracomment>
        <translation>Analyse: %1</translation>
    </message>
    <message>
        <source>Building Field...</source>
        <translation>Byggjer opp brettet …</translation>
    </message>
    <message>
        <source>Perfect play</source>
        <extracomment>A line of the computer&apos;s log while &quot;Never lose&quot; is on, in place of its strategies&apos; lines.</extracomment>
        <translation>Perfekt spel</translation>
    </message>
    <message>
        <source>Low Lewel Choice: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Val på lågt nivå: %1-%2</translation>
    </message>
    <message>
        <source>Check &quot;Nonsenese&quot; stragety: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Kontrollerer strategien «Tøv»: %1-%2</translation>
    </message>
    <message>
        <source>~ Starting Specialstragety ~</source>
        <translation>~ Startar spesialstrategi ~</translation>
    </message>
    <message>
        <source>Specialstragety playable in %1 %2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Spesialstrategi spelbar i %1 %2</translation>
    </message>
    <message>
        <source>Specialstragety playable in%1 3</source>
        <extracomment>%1 is the row of a cell in the third column.</extracomment>
        <translation>Spesialstrategi spelbar i %1 3</translation>
    </message>
    <message>
        <source>~ Starting defence~</source>
        <translation>~ Startar forsvar ~</translation>
    </message>
    <message>
        <source>Checking Strategy %1 for leaks</source>
        <extracomment>%1 is a row of the board, which the log calls a strategy.</extracomment>
        <translation>Kontrollerer strategi %1 for hol</translation>
    </message>
    <message>
        <source>Checking Row %1 for leaks</source>
        <extracomment>%1 is a column of the board, which the log calls a row.</extracomment>
        <translation>Kontrollerer rad %1 for hol</translation>
    </message>
    <message>
        <source>Leak in Row%1 found</source>
        <extracomment>%1 is the row or the column that was checked.</extracomment>
        <translation>Fann hol i rad %1</translation>
    </message>
    <message>
        <source>Checking Strategy 11-22-33 for leaks</source>
        <translation>Kontrollerer strategi 11-22-33 for hol</translation>
    </message>
    <message>
        <source>Leak in Stragety 11-22-33 found!</source>
        <translation>Fann hol i strategi 11-22-33!</translation>
    </message>
    <message>
        <source>Checking Strategy 13-22-33 for leaks</source>
        <translation>Kontrollerer strategi 13-22-33 for hol</translation>
    </message>
    <message>
        <source>Possibility to defend in: %1</source>
        <extracomment>%1 is the free cell&apos;s place in its row or column.</extracomment>
        <translation>Moglegheit for forsvar i: %1</translation>
    </message>
    <message>
        <source>Possibility to defend in: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Moglegheit for forsvar i: %1-%2</translation>
    </message>
    <message>
        <source>~ No need of defence ~</source>
        <translation>~ Ikkje behov for forsvar ~</translation>
    </message>
    <message>
        <source>~ Starting Cross strageties ~</source>
        <translation>~ Startar kross-strategiar ~</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 13-22-31 inizialised:</source>
        <translation>Strategi «Kross» 13-22-31 initialisert:</translation>
    </message>
    <message>
        <source>Playing Stragety 13-22-31</source>
        <translation>Spelar strategi 13-22-31</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 13-22-31 canceled!</source>
        <translation>Strategi «Kross» 13-22-31 avbroten!</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 31-13-13 inizialised:</source>
        <translation>Strategi «Kross» 31-13-13 initialisert:</translation>
    </message>
    <message>
        <source>Playing Stragety 31-13-13</source>
        <translation>Spelar strategi 31-13-13</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 31-13-13 canceled</source>
        <translation>Strategi «Kross» 31-13-13 avbroten</translation>
    </message>
    <message>
        <source>Stragety 33-11-11 inizialised:</source>
        <translation>Strategi 33-11-11 initialisert:</translation>
    </message>
    <message>
        <source>Playing Stragety 11-22-33</source>
        <translation>Spelar strategi 11-22-33</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 33-11-11 canceled</source>
        <translation>Strategi «Kross» 33-11-11 avbroten</translation>
    </message>
    <message>
        <source>Stragety 11-33-33 inizialised:</source>
        <translation>Strategi 11-33-33 initialisert:</translation>
    </message>
    <message>
        <source>Playing Stragety 11-33-33</source>
        <translation>Spelar strategi 11-33-33</translation>
    </message>
    <message>
        <source>~ Cross-Stragety failed! ~</source>
        <translation>~ Kross-strategien slo feil! ~</translation>
    </message>
    <message>
        <source>~ Starting stragety &quot;Horizontal&quot; ~</source>
        <translation>~ Startar strategien «Vassrett» ~</translation>
    </message>
    <message>
        <source>Playing stragety &quot;Horizontal&quot; in %1</source>
        <extracomment>%1 is a row of the board.</extracomment>
        <translation>Spelar strategien «Vassrett» i %1</translation>
    </message>
    <message>
        <source>~ Stragety &quot;Horizontal&quot; failed ~</source>
        <translation>~ Strategien «Vassrett» slo feil ~</translation>
    </message>
    <message>
        <source>~ Begin stragety &quot;Vertical&quot; ~</source>
        <translation>~ Byrjar strategien «Loddrett» ~</translation>
    </message>
    <message>
        <source>Playing Stragety &quot;Vertical&quot; in %1</source>
        <extracomment>%1 is a column of the board.</extracomment>
        <translation>Spelar strategien «Loddrett» i %1</translation>
    </message>
    <message>
        <source>~ Strategy &quot;Vertical&quot; failed ~</source>
        <translation>~ Strategien «Loddrett» slo feil ~</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Fild is already occupied!</source>
        <extracomment>A click on a cell that already holds a mark.</extracomment>
        <translation>Ruta er alt oppteken!</translation>
    </message>
    <message>
        <source>The game has ended!</source>
        <extracomment>A click on the board after the game has ended.</extracomment>
        <translation>Spelet er slutt!</translation>
    </message>
    <message>
        <source>A new game will be started!</source>
        <translation>Eit nytt spel byrjar!</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>Board</source>
        <translation>Spelebrett</translation>
    </message>
    <message>
        <source>Computer&apos;s log</source>
        <translation>Loggen til datamaskinen</translation>
    </message>
    <message>
        <source>Computer&apos;s log, up and down</source>
        <translation>Loggen til datamaskinen, opp og ned</translation>
    </message>
    <message>
        <source>Computer&apos;s log, left and right</source>
        <translation>Loggen til datamaskinen, venstre og høgre</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a free cell holds.</extracomment>
        <translation>tom</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell of the board; %3 is its mark or &quot;empty&quot;.</extracomment>
        <translation>Rad %1, kolonne %2: %3</translation>
    </message>
    <message>
        <source>placed by the computer</source>
        <translation>sett av datamaskinen</translation>
    </message>
    <message>
        <source>Winning line, %1</source>
        <translation>Vinnarlinje, %1</translation>
    </message>
    <message>
        <source>Winning line</source>
        <translation>Vinnarlinje</translation>
    </message>
    <message>
        <source>No result yet</source>
        <translation>Ikkje noko resultat enno</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <translation>Resultat: %1</translation>
    </message>
    <message>
        <source>Next mark: %1</source>
        <translation>Neste merke: %1</translation>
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
        <translation>Fullførte si eiga linje: rad %1</translation>
    </message>
    <message>
        <source>Completed its own line: column %1</source>
        <translation>Fullførte si eiga linje: kolonne %1</translation>
    </message>
    <message>
        <source>Completed a line at %1 and won</source>
        <translation>Fullførte ei linje i %1 og vann</translation>
    </message>
    <message>
        <source>Blocked your line in row %1 at column %2</source>
        <translation>Blokkerte linja di i rad %1 ved kolonne %2</translation>
    </message>
    <message>
        <source>Blocked your line in column %1 at row %2</source>
        <translation>Blokkerte linja di i kolonne %1 ved rad %2</translation>
    </message>
    <message>
        <source>Blocked your line on the diagonal from top left at %1</source>
        <translation>Blokkerte linja di på diagonalen frå øvst til venstre i %1</translation>
    </message>
    <message>
        <source>Blocked your line on the diagonal from top right at %1</source>
        <translation>Blokkerte linja di på diagonalen frå øvst til høgre i %1</translation>
    </message>
    <message>
        <source>Took the corner at %1: its opposite corner was free</source>
        <translation>Tok hjørnet i %1: Det motsette hjørnet var ledig</translation>
    </message>
    <message>
        <source>Took the corner at %1</source>
        <translation>Tok hjørnet i %1</translation>
    </message>
    <message>
        <source>Took the corner at %1: it already held the opposite corner, at %2</source>
        <translation>Tok hjørnet i %1: Datamaskinen hadde alt det motsette hjørnet, i %2</translation>
    </message>
    <message>
        <source>Started on row %1, which was empty: %2</source>
        <translation>Byrja på rad %1, som var tom: %2</translation>
    </message>
    <message>
        <source>Built on its own mark in column %1: %2</source>
        <translation>Bygde vidare på sitt eige merke i kolonne %1: %2</translation>
    </message>
    <message>
        <source>Built on its own mark in row %1: %2</source>
        <translation>Bygde vidare på sitt eige merke i rad %1: %2</translation>
    </message>
    <message>
        <source>Perfect play: won at %1</source>
        <translation>Perfekt spel: vann i %1</translation>
    </message>
    <message>
        <source>Perfect play: kept the win</source>
        <translation>Perfekt spel: heldt på sigeren</translation>
    </message>
    <message>
        <source>Perfect play: held out as long as it could</source>
        <translation>Perfekt spel: heldt stand så lenge som mogleg</translation>
    </message>
    <message>
        <source>Perfect play: kept the draw</source>
        <translation>Perfekt spel: heldt spelet uavgjort</translation>
    </message>
    <message>
        <source>The board was full: it placed nothing</source>
        <translation>Brettet var fullt: Datamaskinen sette ikkje noko merke</translation>
    </message>
    <message>
        <source>At level 1 it takes the first free cell: %1</source>
        <translation>På nivå 1 tek datamaskinen den første ledige ruta: %1</translation>
    </message>
    <message>
        <source>Took the centre: it was free</source>
        <translation>Tok midten: Midtruta var ledig</translation>
    </message>
    <message>
        <source>Took the first free cell, %1: nothing else applied</source>
        <translation>Tok den første ledige ruta, %1: Ingenting anna passa</translation>
    </message>
    <message>
        <source>first free cell</source>
        <translation>første ledige rute</translation>
    </message>
    <message>
        <source>completion</source>
        <translation>fullføring</translation>
    </message>
    <message>
        <source>defence</source>
        <translation>forsvar</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>midten</translation>
    </message>
    <message>
        <source>cross</source>
        <translation>kross</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>vassrett</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>loddrett</translation>
    </message>
    <message>
        <source>last resort</source>
        <translation>siste utveg</translation>
    </message>
    <message>
        <source>perfect play</source>
        <translation>perfekt spel</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ingen</translation>
    </message>
    <message>
        <source>A mistake: you could have won at once at %1, completing %2</source>
        <translation>Ein feil: Du kunne ha vunne med ein gong i %1 og fullført %2</translation>
    </message>
    <message>
        <source>A mistake: it could have won at once at %1, completing %2</source>
        <translation>Ein feil: Datamaskinen kunne ha vunne med ein gong i %1 og fullført %2</translation>
    </message>
    <message>
        <source>A mistake: %3 could have won at once at %1, completing %2</source>
        <translation>Ein feil: %3 kunne ha vunne med ein gong i %1 og fullført %2</translation>
    </message>
    <message>
        <source>A mistake: the computer threatened %1, and only %2 stopped it</source>
        <translation>Ein feil: Datamaskinen truga med å fullføra %1, og berre eit trekk i %2 kunne hindra det</translation>
    </message>
    <message>
        <source>A mistake: you threatened %1, and only %2 stopped it</source>
        <translation>Ein feil: Du truga med å fullføra %1, og berre eit trekk i %2 kunne hindra det</translation>
    </message>
    <message>
        <source>A mistake: %3 threatened %1, and only %2 stopped it</source>
        <translation>Ein feil: %3 truga med å fullføra %1, og berre eit trekk i %2 kunne hindra det</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Ein feil: Etter dette kunne datamaskinen med eit trekk i %1 laga to linjer på ein gong, %2 og %3, og berre den eine kan blokkerast</translation>
    </message>
    <message>
        <source>A mistake: after this you could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Ein feil: Etter dette kunne du med eit trekk i %1 laga to linjer på ein gong, %2 og %3, og berre den eine kan blokkerast</translation>
    </message>
    <message>
        <source>A mistake: after this %4 could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Ein feil: Etter dette kunne %4 med eit trekk i %1 laga to linjer på ein gong, %2 og %3, og berre den eine kan blokkerast</translation>
    </message>
    <message>
        <source>A mistake: after this the game can only be drawn; %1 would have kept the win</source>
        <translation>Ein feil: Etter dette kan spelet berre enda uavgjort; eit trekk i %1 ville ha halde på sigeren</translation>
    </message>
    <message>
        <source>A mistake: after this you could force a win; %1 would have kept the win</source>
        <translation>Ein feil: Etter dette kunne du tvinga fram ein siger; eit trekk i %1 ville ha halde på sigeren</translation>
    </message>
    <message>
        <source>A mistake: after this you could force a win; %1 would have held the draw</source>
        <translation>Ein feil: Etter dette kunne du tvinga fram ein siger; eit trekk i %1 ville ha halde spelet uavgjort</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could force a win; %1 would have kept the win</source>
        <translation>Ein feil: Etter dette kunne datamaskinen tvinga fram ein siger; eit trekk i %1 ville ha halde på sigeren</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could force a win; %1 would have held the draw</source>
        <translation>Ein feil: Etter dette kunne datamaskinen tvinga fram ein siger; eit trekk i %1 ville ha halde spelet uavgjort</translation>
    </message>
    <message>
        <source>A mistake: after this %2 could force a win; %1 would have kept the win</source>
        <translation>Ein feil: Etter dette kunne %2 tvinga fram ein siger; eit trekk i %1 ville ha halde på sigeren</translation>
    </message>
    <message>
        <source>A mistake: after this %2 could force a win; %1 would have held the draw</source>
        <translation>Ein feil: Etter dette kunne %2 tvinga fram ein siger; eit trekk i %1 ville ha halde spelet uavgjort</translation>
    </message>
    <message>
        <source>Completed %1 and won</source>
        <translation>Fullførte %1 og vann</translation>
    </message>
    <message>
        <source>Made two lines at once, %1 and %2: only one can be blocked</source>
        <translation>Laga to linjer på ein gong, %1 og %2: Berre den eine kan blokkerast</translation>
    </message>
    <message>
        <source>Set up two lines at once: once %1 is blocked at %2, a mark at %3 makes two</source>
        <translation>Førebudde to linjer på ein gong: Når %1 er blokkert i %2, gjev eit merke i %3 to linjer</translation>
    </message>
    <message>
        <source>Kept the win</source>
        <translation>Heldt på sigeren</translation>
    </message>
    <message>
        <source>Kept the draw: the only move that did</source>
        <translation>Heldt spelet uavgjort: det einaste trekket som klarte det</translation>
    </message>
    <message>
        <source>Kept the draw</source>
        <translation>Heldt spelet uavgjort</translation>
    </message>
    <message>
        <source>The game was already lost</source>
        <translation>Spelet var alt tapt</translation>
    </message>
    <message>
        <source>Result: a draw, the board full and no line complete</source>
        <translation>Resultat: uavgjort, brettet fullt og inga linje fullført</translation>
    </message>
    <message>
        <source>Result: you won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Resultat: Du vann ved å fullføra %1 i %2, etter to linjer på ein gong i %3</translation>
    </message>
    <message>
        <source>Result: you won, completing %1 at %2</source>
        <translation>Resultat: Du vann ved å fullføra %1 i %2</translation>
    </message>
    <message>
        <source>Result: the computer won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Resultat: Datamaskinen vann ved å fullføra %1 i %2, etter to linjer på ein gong i %3</translation>
    </message>
    <message>
        <source>Result: the computer won, completing %1 at %2</source>
        <translation>Resultat: Datamaskinen vann ved å fullføra %1 i %2</translation>
    </message>
    <message>
        <source>Result: %4 won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Resultat: %4 vann ved å fullføra %1 i %2, etter to linjer på ein gong i %3</translation>
    </message>
    <message>
        <source>Result: %3 won, completing %1 at %2</source>
        <translation>Resultat: %3 vann ved å fullføra %1 i %2</translation>
    </message>
</context>
<context>
    <name>ReasoningWindow</name>
    <message>
        <source>Move %1: the computer played %2 in %3 at level %4, strategy: %5</source>
        <translation>Trekk %1: Datamaskinen spela %2 i %3 på nivå %4, strategi: %5</translation>
    </message>
    <message>
        <source>Move %1: you played %2 in %3</source>
        <translation>Trekk %1: Du spela %2 i %3</translation>
    </message>
    <message>
        <source>Move %1: %2 played in %3</source>
        <translation>Trekk %1: %2 spela i %3</translation>
    </message>
    <message>
        <source>The game&apos;s first mistake</source>
        <translation>Den første feilen i spelet</translation>
    </message>
    <message>
        <source>Computer&apos;s reasoning</source>
        <translation>Tankegangen til datamaskinen</translation>
    </message>
    <message>
        <source>On each small board: the cell played is framed, the cells the computer weighed are shaded, and a better cell is drawn dashed.</source>
        <translation>På kvart lite brett er den spela ruta ramma inn, rutene datamaskinen vurderte, er skraverte, og ei betre rute er teikna med stipla linje.</translation>
    </message>
    <message>
        <source>&amp;Show the log&apos;s lines</source>
        <translation>&amp;Vis linjene i loggen</translation>
    </message>
    <message>
        <source>Each card with the lines the computer wrote to its log for that move</source>
        <translation>Kvart kort med linjene datamaskinen skreiv i loggen sin for det trekket</translation>
    </message>
    <message>
        <source>Moves of this game</source>
        <translation>Trekk i dette spelet</translation>
    </message>
    <message>
        <source>Human VS Human: the computer does not play</source>
        <translation>To spelarar: Datamaskinen spelar ikkje med</translation>
    </message>
    <message>
        <source>Human VS CPU, the computer playing perfectly: Never lose</source>
        <translation>Mot datamaskinen, som spelar perfekt: Tap aldri</translation>
    </message>
    <message>
        <source>Human VS CPU, the computer at level %1</source>
        <translation>Mot datamaskinen på nivå %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1. The game&apos;s first mistake</source>
        <translation>%1. Den første feilen i spelet</translation>
    </message>
    <message>
        <source>No moves yet in this game.</source>
        <translation>Enno ingen trekk i dette spelet.</translation>
    </message>
    <message>
        <source>No mistake so far: every move kept what the position held.</source>
        <translation>Ingen feil så langt: Kvart trekk heldt på det stillinga gav.</translation>
    </message>
    <message>
        <source>The first mistake: move %1, %2 in %3.</source>
        <translation>Den første feilen: trekk %1, %2 i %3.</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>%1 has won</source>
        <extracomment>The result, in large letters under the board; %1 is the mark &quot;X&quot; or &quot;O&quot;.</extracomment>
        <translation>%1 har vunne</translation>
    </message>
    <message>
        <source>Nobody has won</source>
        <translation>Ingen har vunne</translation>
    </message>
    <message>
        <source>%1 has won!</source>
        <extracomment>The result between two people, in large letters under the board; %1 is the mark &quot;X&quot; or &quot;O&quot;.</extracomment>
        <translation>%1 har vunne!</translation>
    </message>
    <message>
        <source>Nobody has won!</source>
        <translation>Ingen har vunne!</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>Against the computer</source>
        <translation>Mot datamaskinen</translation>
    </message>
    <message>
        <source>Between two people</source>
        <translation>Mellom to personar</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A row of the score as a screen reader reads it: %1 the row (&quot;Level 3, Hard&quot;), %2 its first count (&quot;you won 1&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Poengtavle</translation>
    </message>
    <message>
        <source>You won</source>
        <translation>Du vann</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Uavgjort</translation>
    </message>
    <message>
        <source>The computer won</source>
        <translation>Datamaskinen vann</translation>
    </message>
    <message>
        <source>Never lose</source>
        <extracomment>The score&apos;s row of the games played while &quot;Never lose&quot; was on.</extracomment>
        <translation>Tap aldri</translation>
    </message>
    <message>
        <source>X won</source>
        <translation>X vann</translation>
    </message>
    <message>
        <source>O won</source>
        <translation>O vann</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Parti</translation>
    </message>
    <message>
        <source>you won %1</source>
        <extracomment>A count of the score, read aloud: &quot;you won 1&quot;.</extracomment>
        <translation>du vann %1</translation>
    </message>
    <message>
        <source>drawn %1</source>
        <extracomment>A count of the score, read aloud: &quot;drawn 0&quot;.</extracomment>
        <translation>uavgjort %1</translation>
    </message>
    <message>
        <source>the computer won %1</source>
        <extracomment>A count of the score, read aloud: &quot;the computer won 0&quot;.</extracomment>
        <translation>datamaskinen vann %1</translation>
    </message>
    <message>
        <source>X won %1</source>
        <extracomment>A count of the score, read aloud: &quot;X won 1&quot;.</extracomment>
        <translation>X vann %1</translation>
    </message>
    <message>
        <source>O won %1</source>
        <extracomment>A count of the score, read aloud: &quot;O won 0&quot;.</extracomment>
        <translation>O vann %1</translation>
    </message>
    <message>
        <source>&amp;Reset scores</source>
        <extracomment>The score dialog&apos;s button; &amp; marks its access letter.</extracomment>
        <translation>&amp;Nullstill poengtavla</translation>
    </message>
    <message>
        <source>Reset scores</source>
        <translation>Nullstill poengtavla</translation>
    </message>
    <message>
        <source>Set every count of the score back to 0? This cannot be undone.</source>
        <translation>Vil du setja alle tala på poengtavla tilbake til 0? Dette kan ikkje angrast.</translation>
    </message>
    <message>
        <source>The score is reset: every count is 0.</source>
        <translation>Poengtavla er nullstilt: Alle tala er 0.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quoxel: the settings in %1 are not a regular file; the game starts as new and leaves it as it is</source>
        <translation>quoxel: innstillingane i %1 er ikkje ei vanleg fil; spelet startar med standardinnstillingar og lèt ho vera som ho er</translation>
    </message>
    <message>
        <source>quoxel: the settings in %1 are larger than the game ever writes; the game starts as new and leaves them as they are</source>
        <translation>quoxel: innstillingane i %1 er større enn spelet nokon gong skriv; spelet startar med standardinnstillingar og lèt dei vera som dei er</translation>
    </message>
    <message>
        <source>quoxel: cannot read the settings in %1; the game starts as new</source>
        <translation>quoxel: kan ikkje lesa innstillingane i %1; spelet startar med standardinnstillingar</translation>
    </message>
    <message>
        <source>quoxel: cannot keep the settings in %1 (%2); the change is not saved</source>
        <translation>quoxel: kan ikkje lagra innstillingane i %1 (%2); endringa er ikkje lagra</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>%1, row %2 column %3</source>
        <extracomment>A mark just written; %1 is &quot;X&quot; or &quot;O&quot;, %2 and %3 the cell&apos;s row and column.</extracomment>
        <translation>%1, rad %2, kolonne %3</translation>
    </message>
    <message>
        <source>Computer: %1, row %2 column %3</source>
        <extracomment>The computer&apos;s reply; %1 is &quot;X&quot; or &quot;O&quot;, %2 and %3 the cell&apos;s row and column.</extracomment>
        <translation>Datamaskin: %1, rad %2, kolonne %3</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Uavgjort</translation>
    </message>
    <message>
        <source>The computer wins: %1</source>
        <translation>Datamaskinen vinn: %1</translation>
    </message>
    <message>
        <source>You win: %1</source>
        <translation>Du vinn: %1</translation>
    </message>
    <message>
        <source>%1 wins: %2</source>
        <translation>%1 vinn: %2</translation>
    </message>
    <message>
        <source>%1 to play</source>
        <translation>%1 er i trekket</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>tom</translation>
    </message>
    <message>
        <source>Row %1: %2, %3, %4</source>
        <translation>Rad %1: %2, %3, %4</translation>
    </message>
    <message>
        <source>Hint: %1. Played well from here, this wins</source>
        <extracomment>A hint where the side to move can force a win; %1 is the cell.</extracomment>
        <translation>Tips: %1. Med godt spel herifrå vinn dette trekket</translation>
    </message>
    <message>
        <source>Hint: %1. The game is lost against best play; this holds out longest</source>
        <extracomment>A hint where best play by the other side wins whatever is played; %1 is the cell.</extracomment>
        <translation>Tips: %1. Spelet er tapt mot beste spel; dette trekket held ut lengst</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Tips: %1</translation>
    </message>
    <message>
        <source>No hint: the game is over</source>
        <translation>Ikkje noko tips: Spelet er over</translation>
    </message>
    <message>
        <source>No hint: the board is full</source>
        <translation>Ikkje noko tips: Brettet er fullt</translation>
    </message>
    <message>
        <source>Nothing has been said yet</source>
        <translation>Ingenting er sagt enno</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nytt spel</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <extracomment>%1 is the marks taken back: &quot;X, row 2 column 2; O, row 1 column 1&quot;.</extracomment>
        <translation>Angra: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <extracomment>%1 is the marks put back: &quot;X, row 2 column 2; O, row 1 column 1&quot;.</extracomment>
        <translation>Gjort om: %1</translation>
    </message>
    <message>
        <source>%1: on</source>
        <extracomment>%1 is an option of the menu, just ticked: &quot;Never lose: on&quot;.</extracomment>
        <translation>%1: på</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>%1 is an option of the menu, just unticked: &quot;Never lose: off&quot;.</extracomment>
        <translation>%1: av</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>rad %1, kolonne %2</translation>
    </message>
    <message>
        <source>diagonal from top left</source>
        <translation>diagonalen frå øvst til venstre</translation>
    </message>
    <message>
        <source>diagonal from top right</source>
        <translation>diagonalen frå øvst til høgre</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>rad %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>kolonne %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Your settings and score cannot be kept: %1. The game goes on, and tries again at each change.</source>
        <translation>Innstillingane dine og poengtavla kan ikkje lagrast: %1. Spelet held fram og prøver igjen ved kvar endring.</translation>
    </message>
    <message>
        <source>Your settings and score are kept again.</source>
        <translation>Innstillingane dine og poengtavla blir lagra igjen.</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>Right-click or press the Menu key for the menu</source>
        <translation>Høgreklikk eller trykk på menytasten for å opna menyen</translation>
    </message>
    <message>
        <source>Two people take turns at this window</source>
        <translation>To personar spelar etter tur ved dette vindauget</translation>
    </message>
    <message>
        <source>You play against the computer</source>
        <translation>Du spelar mot datamaskinen</translation>
    </message>
    <message>
        <source>The computer makes the first move of every new game; a change starts a new game</source>
        <translation>Datamaskinen gjer det første trekket i kvart nytt spel; ei endring startar eit nytt spel</translation>
    </message>
    <message>
        <source>Start a new game; Undo brings this one back</source>
        <translation>Byrj eit nytt spel; «Angra» hentar dette spelet tilbake</translation>
    </message>
    <message>
        <source>The computer&apos;s reasoning in this game, line by line</source>
        <translation>Tankegangen til datamaskinen i dette spelet, linje for linje</translation>
    </message>
    <message>
        <source>The mark the next move writes</source>
        <translation>Merket som det neste trekket skriv</translation>
    </message>
    <message>
        <source>The level does not apply while &quot;Never lose&quot; is on: the computer plays perfectly</source>
        <translation>Nivået gjeld ikkje medan «Tap aldri» er på: Datamaskinen spelar perfekt</translation>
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
        <translation>To spelarar</translation>
    </message>
    <message>
        <source>Human VS CPU</source>
        <extracomment>A radio button 97 pixels wide, its circle included.</extracomment>
        <translation>Mot datamaskinen</translation>
    </message>
    <message>
        <source>CPU starts</source>
        <extracomment>A check box 89 pixels wide, its box included: the computer makes the first move of every game.</extracomment>
        <translation>Datamaskin byrjar</translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>Above the computer&apos;s level slider, 29 pixels wide.</extracomment>
        <translation>Nivå:</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>The button that starts a new game.</extracomment>
        <translation>Byrj på nytt</translation>
    </message>
    <message>
        <source>Next:</source>
        <extracomment>In large letters before the mark that is played next, 80 pixels wide: a short word.</extracomment>
        <translation>Neste:</translation>
    </message>
</context>
</TS>
