<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gd" sourcelanguage="en">
<context>
    <name>Actions</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Ath-ghoiridean a&apos; mheur-chlàir</translation>
    </message>
    <message>
        <source>About Quoxel</source>
        <translation>Mu dhèidhinn Quoxel</translation>
    </message>
    <message>
        <source>Noughts and crosses against a friend or the computer.</source>
        <translation>X agus O an aghaidh caraid no a&apos; choimpiutair.</translation>
    </message>
    <message>
        <source>MIT licence. Copyright (c) 2026 The Quoxel developers.</source>
        <translation>Ceadachas MIT. Còir-lethbhreac (c) 2026 luchd-leasachaidh Quoxel.</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Geama ùr</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Neo-dhèan</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>S&amp;anas</translation>
    </message>
    <message>
        <source>Read the &amp;board</source>
        <translation>Leugh am &amp;bòrd</translation>
    </message>
    <message>
        <source>Sa&amp;y that again</source>
        <translation>Can s&amp;in a-rithist</translation>
    </message>
    <message>
        <source>&amp;Computer&apos;s reasoning</source>
        <translation>R&amp;eusanachadh a&apos; choimpiutair</translation>
    </message>
    <message>
        <source>Show the computer&apos;s &amp;last move</source>
        <translation>Sea&amp;ll an gluasad mu dheireadh a rinn an coimpiutair</translation>
    </message>
    <message>
        <source>&amp;Pause before the computer replies</source>
        <translation>F&amp;uirich mus freagair an coimpiutair</translation>
    </message>
    <message>
        <source>Ne&amp;ver lose</source>
        <translation>Gun &amp;chall gu bràth</translation>
    </message>
    <message>
        <source>&amp;Score</source>
        <translation>&amp;Sgòr</translation>
    </message>
    <message>
        <source>Re&amp;member my settings</source>
        <translation>Cuimhnich m&amp;o roghainnean</translation>
    </message>
    <message>
        <source>Ho&amp;w to play</source>
        <translation>&amp;Mar a chluicheas tu</translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation>A&amp;th-ghoiridean a&apos; mheur-chlàir</translation>
    </message>
    <message>
        <source>&amp;About Quoxel</source>
        <translation>Mu dhèidhinn &amp;Quoxel</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Fàg an-seo</translation>
    </message>
    <message>
        <source>Open this window&apos;s menu</source>
        <translation>Fosgail clàr-taice na h-uinneige seo</translation>
    </message>
    <message>
        <source>R&amp;edo</source>
        <translation>Ath-&amp;dhèan</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Widget style: Fusion, Windows, ...</source>
        <translation>Stoidhle nan widget: Fusion, Windows, …</translation>
    </message>
    <message>
        <source>A Qt style sheet for the window.</source>
        <translation>Duilleag-stoidhle Qt dhan uinneig.</translation>
    </message>
    <message>
        <source>Print how many widgets were left at exit.</source>
        <translation>Seall cia mheud widget a bha air fhàgail aig an deireadh.</translation>
    </message>
    <message>
        <source>Noughts and crosses against a friend or the computer.</source>
        <translation>X agus O an aghaidh caraid no a&apos; choimpiutair.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argamaid ris nach robh dùil: “%1”.</translation>
    </message>
    <message>
        <source>quoxel: %1 Try &apos;quoxel --help&apos;.</source>
        <translation>quoxel: %1 Feuch “quoxel --help”.</translation>
    </message>
    <message>
        <source>the platform %1 with no display (DISPLAY is not set)</source>
        <extracomment>A platform tried, put after &quot;with&quot; in &quot;quoxel: cannot open a window with %1&quot;.</extracomment>
        <translation>ùrlar %1 gun sgrìn (cha deach an caochladair DISPLAY a shuidheachadh)</translation>
    </message>
    <message>
        <source>the platform %1 on the display %2</source>
        <extracomment>A platform tried, %2 the display&apos;s name (&quot;:0&quot;, &quot;wayland-0&quot;).</extracomment>
        <translation>ùrlar %1 air an sgrìn %2</translation>
    </message>
    <message>
        <source>the platform %1</source>
        <translation>ùrlar %1</translation>
    </message>
    <message>
        <source>%1, nor with %2</source>
        <extracomment>Two or more platforms tried: %1 those before (itself this text where three were tried), %2 the next one.</extracomment>
        <translation>%1, no le %2</translation>
    </message>
    <message>
        <source>quoxel: cannot open a window with %1</source>
        <translation>quoxel: cha ghabh uinneag fhosgladh le %1</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a scale factor from 0.1 to 10; ignored</source>
        <translation>quoxel: chan eil %1=%2 na fhactar sgèile eadar 0.1 is 10; thèid a leigeil seachad</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a list of scale factors from 0.1 to 10; ignored</source>
        <translation>quoxel: chan eil %1=%2 na liosta de dh&apos;fhactaran sgèile eadar 0.1 is 10; thèid a leigeil seachad</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a DPI from 10 to 960; ignored</source>
        <translation>quoxel: chan eil %1=%2 na luach DPI eadar 10 is 960; thèid a leigeil seachad</translation>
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
        <translation>An geama</translation>
    </message>
    <message>
        <source>Two sides write X and O on the board in turn. The first to fill a row, a column or a diagonal with its mark wins; a full board without such a line is a draw, &quot;Nobody has won&quot;.</source>
        <translation>Sgrìobhaidh dà thaobh X agus O air a&apos; bhòrd mu seach. Buannaichidh a&apos; chiad fhear a lìonas ràgh, colbh no trastan le a chomharra; ma bhios am bòrd làn gun loidhne mar sin, tha an geama co-ionann: “Cha do bhuannaich duine”.</translation>
    </message>
    <message>
        <source>Click a free cell, or press its digit (1 to 9 in reading order, the keypad as it is laid out), to write the mark shown after &quot;Next:&quot;. A taken cell, or a click once the game is over, is answered by a message and changes nothing.</source>
        <translation>Tagh ceàrnag fhalamh, le briogadh oirre no le brùthadh air an àireamh aice (1 gu 9 ann an òrdugh leughaidh, no air pada nan àireamh a-rèir a chruth), gus an comharra a tha às dèidh “Seal:” a sgrìobhadh innte. Ma tha comharra sa cheàrnaig mu thràth, no ma tha an geama seachad, nochdaidh teachdaireachd agus cha atharraich dad.</translation>
    </message>
    <message>
        <source>Against the computer or a friend</source>
        <translation>An aghaidh a&apos; choimpiutair no caraid</translation>
    </message>
    <message>
        <source>&quot;Human VS CPU&quot;, the mode at start: you play against the computer, which answers each of your moves at once. &quot;Human VS Human&quot;: two people take turns at this window. The mode can change in the middle of a game; the board stays.</source>
        <translation>“Duine ri coimpiutair”, am modh aig an toiseach: bidh tu a&apos; cluich an aghaidh a&apos; choimpiutair, a bheir freagairt do gach gluasad agad sa bhad. “Duine ri duine”: bidh dithis a&apos; cluich mu seach aig an uinneig seo. Faodaidh tu am modh atharrachadh am meadhan geama; fanaidh am bòrd mar a tha e.</translation>
    </message>
    <message>
        <source>The levels</source>
        <translation>Na h-ìrean</translation>
    </message>
    <message>
        <source>The slider sets how the computer plays, from &quot;Easy&quot; (level 0) to &quot;Hard&quot; (level 3, the level at start):</source>
        <translation>Suidhichidh an sleamhnachan mar a chluicheas an coimpiutair, bho “Furasta” (ìre 0) gu “Doirbh” (ìre 3, an ìre aig an toiseach):</translation>
    </message>
    <message>
        <source>Who starts, and with which mark</source>
        <translation>Cò a thòisicheas, agus dè an comharra</translation>
    </message>
    <message>
        <source>&quot;Reset&quot;, or %1, starts a new game. It opens with the mark the last game ended on, so the next game may start with O rather than X: the mark after &quot;Next:&quot; is the one the first move writes.</source>
        <translation>Tòisichidh “Ath-shuidhich”, no %1, geama ùr. Fosglaidh e leis a&apos; chomharra a bha ri chluich nuair a chrìochnaich an geama mu dheireadh, mar sin dh&apos;fhaodadh an ath gheama tòiseachadh le O seach X: &apos;s e an comharra às dèidh “Seal:” an comharra a sgrìobhas a&apos; chiad ghluasad.</translation>
    </message>
    <message>
        <source>When &quot;CPU starts&quot; is ticked, the computer makes the first move of every new game. Ticking or unticking it starts a new game.</source>
        <translation>Nuair a tha cromag ri “Mise an dàrna”, nì an coimpiutair a&apos; chiad ghluasad de gach geama ùr. Ma chuireas tu a&apos; chromag ris no ma bheir thu air falbh i, tòisichidh geama ùr.</translation>
    </message>
    <message>
        <source>The log and the computer&apos;s reasoning</source>
        <translation>An loga agus reusanachadh a&apos; choimpiutair</translation>
    </message>
    <message>
        <source>The box at the bottom is the computer&apos;s log: as it moves, it lists the strategies it tries, drops or plays, in its own words, and a last line &quot;Anylse:&quot; or &quot;Analyse:&quot; with the board read as a number.</source>
        <translation>&apos;S e am bogsa aig a&apos; bhonn loga a&apos; choimpiutair: fhad &apos;s a bhios e a&apos; gluasad, liostaichidh e na ro-innleachdan a dh&apos;fheuchas e, a leigeas e seachad no a chluicheas e, na bhriathran fhèin, agus loidhne mu dheireadh, “Anailis:”, leis a&apos; bhòrd air a leughadh mar àireamh.</translation>
    </message>
    <message>
        <source>The log names a cell by two digits, its row and then its column: &quot;13&quot; is row 1, column 3. Its defence lines check the rows as &quot;Strategy 1&quot; to &quot;Strategy 3&quot; and the columns as &quot;Row 1&quot; to &quot;Row 3&quot;, so &quot;Leak in Row2 found&quot; may mean row 2 or column 2; the reasoning window says which, in plain words.</source>
        <translation>Ainmichidh an loga ceàrnag le dà àireamh, an ràgh agus an uairsin an colbh: &apos;s e “13” ràgh 1, colbh 3. Nuair a bhios e a&apos; dìon, bheir e “Ro-innleachd 1” gu “Ro-innleachd 3” air na ràghan agus “Ràgh 1” gu “Ràgh 3” air na colbhan, mar sin dh&apos;fhaodadh “Chaidh beàrn a lorg ann an ràgh 2” ràgh 2 no colbh 2 a chiallachadh; innsidh uinneag an reusanachaidh cò aca, ann am faclan soilleir.</translation>
    </message>
    <message>
        <source>&quot;Computer&apos;s reasoning&quot; (%1) tells the game in a window of its own, move by move: the level and the strategy of each of the computer&apos;s marks, the cells it weighed, and whether each move, yours too, kept the win or the draw, with the idea behind it: a win missed, a threat not blocked, two lines at once made or allowed, the only move that held the draw. Its last card tells how the game ended.</source>
        <translation>Innsidh “Reusanachadh a&apos; choimpiutair” (%1) sgeul a&apos; gheama ann an uinneig dha fhèin, gluasad air ghluasad: ìre is ro-innleachd gach comharra aig a&apos; choimpiutair, na ceàrnagan air an do bheachdaich e, agus an do ghlèidh gach gluasad, do ghluasadan-sa cuideachd, a&apos; bhuaidh no an geama co-ionann, leis a&apos; bheachd air a chùlaibh: buaidh a chaidh a call, bagairt nach deach a bacadh, dà loidhne aig an aon àm air an dèanamh no air an ceadachadh, an aon ghluasad a chùm an geama co-ionann. Innsidh a&apos; chairt mu dheireadh mar a chrìochnaich an geama.</translation>
    </message>
    <message>
        <source>Help while you play</source>
        <translation>Cuideachadh fhad &apos;s a bhios tu a&apos; cluich</translation>
    </message>
    <message>
        <source>%1 gives a hint: the focus moves to the best cell for the side to move, which is ringed until the next move, and a note at the cell names it, with what best play holds from there when it is a win or a loss.</source>
        <translation>Bheir %1 sanas dhut: gluaisidh am fòcas dhan cheàrnaig as fheàrr dhan taobh aig a bheil an gluasad, agus bidh cearcall timcheall oirre gus an ath ghluasad; ainmichidh nota ri taobh na ceàrnaige i, agus ma bhios buaidh no call ann às a sin le cluich gun mhearachd, innsidh i sin cuideachd.</translation>
    </message>
    <message>
        <source>%1 undoes: against the computer your move and its reply, between people one mark; after a new game it brings the last game back whole. %2 redoes.</source>
        <translation>Bidh %1 a&apos; neo-dhèanamh: an aghaidh a&apos; choimpiutair, do ghluasad agus a fhreagairt; eadar dithis, aon chomharra; às dèidh geama ùr, bheir e an geama mu dheireadh air ais gu lèir. Bidh %2 ag ath-dhèanamh.</translation>
    </message>
    <message>
        <source>&quot;Score&quot; (%1) shows the wins, draws and losses against the computer at each level, and the games between two people.</source>
        <translation>Seallaidh “Sgòr” (%1) cia mheud geama a bhuannaich thu, a bha co-ionann is a chaill thu an aghaidh a&apos; choimpiutair aig gach ìre, agus na geamannan eadar dithis.</translation>
    </message>
    <message>
        <source>&quot;Never lose&quot;, in the menu, has the computer play perfectly, so that it never loses: a partner to learn against. The level slider is set aside while it is on, and its games count in a row of their own in the score.</source>
        <translation>Bheir “Gun chall gu bràth”, sa chlàr-taice, air a&apos; choimpiutair cluich gun mhearachd, gus nach caill e idir: cèile-còmhraig airson ionnsachadh. Thèid sleamhnachan na h-ìre a chur an dàrna taobh fhad &apos;s a tha e air, agus thèid na geamannan aige a chunntadh ann an ràgh dhaibh fhèin san sgòr.</translation>
    </message>
    <message>
        <source>%1 reads the whole board row by row, and %2 says the last announcement again, to a screen reader and as a note over the board.</source>
        <translation>Leughaidh %1 am bòrd gu lèir, ràgh air ràgh, agus canaidh %2 am brath mu dheireadh a-rithist, ris an leughadair-sgrìn agus mar nota os cionn a&apos; bhùird.</translation>
    </message>
    <message>
        <source>The menu</source>
        <translation>An clàr-taice</translation>
    </message>
    <message>
        <source>Right-click anywhere in the window but the log, or press the Menu key or %1, for the window&apos;s menu: a new game, undo and redo, the hint, the computer&apos;s reasoning, the options, the score, this help and the list of keys.</source>
        <translation>Dèan briogadh deas àite sam bith san uinneig ach air an loga, no brùth air an iuchair Menu no %1, gus clàr-taice na h-uinneige fhosgladh: geama ùr, neo-dhèanamh is ath-dhèanamh, an sanas, reusanachadh a&apos; choimpiutair, na roghainnean, an sgòr, a&apos; chobhair seo agus liosta nan iuchraichean.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;: %2</source>
        <extracomment>A line of How to play&apos;s list of keys: %1 the keys, %2 what they do.</extracomment>
        <translation>&lt;b&gt;%1&lt;/b&gt;: %2</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Iuchraichean</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Mar a chluicheas tu</translation>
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
        <translation>Cluich sa cheàrnaig leis an àireamh sin, ann an òrdugh leughaidh</translation>
    </message>
    <message>
        <source>Keypad 1 … 9</source>
        <translation>Pada nan àireamh 1 … 9</translation>
    </message>
    <message>
        <source>Play the cell in the keypad&apos;s layout (7 8 9 on top)</source>
        <translation>Cluich sa cheàrnaig a-rèir cruth pada nan àireamh (7 8 9 gu h-àrd)</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Iuchraichean nan saighead</translation>
    </message>
    <message>
        <source>Move between the cells</source>
        <translation>Gluais eadar na ceàrnagan</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spàs</translation>
    </message>
    <message>
        <source>Play the cell that has the focus</source>
        <translation>Cluich sa cheàrnaig air a bheil am fòcas</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Move through the controls</source>
        <translation>Gluais tro na h-uidheaman-smachd</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Easy</source>
        <extracomment>Above the level slider&apos;s low end, 23 pixels wide: a word of at most five or six letters. It also names level 0, &quot;Level 0, Easy&quot;.</extracomment>
        <translation>Furasta</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>Above the level slider&apos;s high end, 23 pixels wide: a word of at most five or six letters. It also names level 3, &quot;Level 3, Hard&quot;.</extracomment>
        <translation>Doirbh</translation>
    </message>
    <message>
        <source>Level %1, %2</source>
        <extracomment>A level at an end of the slider: %1 its number, %2 the word at that end (&quot;Easy&quot;, &quot;Hard&quot;).</extracomment>
        <translation>Ìre %1, %2</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Ìre %1</translation>
    </message>
    <message>
        <source>takes the centre, then plays along rows and columns; stronger than level 1, weaker than levels 2 and 3</source>
        <translation>gabhaidh e am meadhan, an uairsin cluichidh e air feadh nan ràghan is nan colbhan; nas làidire na ìre 1, nas laige na ìrean 2 is 3</translation>
    </message>
    <message>
        <source>takes the first free cell, reading from the top left; the weakest level</source>
        <translation>gabhaidh e a&apos; chiad cheàrnag fhalamh, a&apos; leughadh bhon oisean gu h-àrd air an taobh chlì; an ìre as laige</translation>
    </message>
    <message>
        <source>blocks your lines, and takes a corner when it holds the centre; stronger than levels 0 and 1</source>
        <translation>bacaidh e na loidhnichean agad, agus gabhaidh e oisean nuair a bhios am meadhan aige; nas làidire na ìrean 0 is 1</translation>
    </message>
    <message>
        <source>completes its own lines, then blocks yours; the strongest level</source>
        <translation>coileanaidh e na loidhnichean aige fhèin, an uairsin bacaidh e na loidhnichean agad; an ìre as làidire</translation>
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
        <translation>Anailis: %1</translation>
    </message>
    <message>
        <source>Anylse: %1</source>
        <extracomment>The computer&apos;s log; %1 is the board read as one number.</extracomment>
        <translation>Anailis: %1</translation>
    </message>
    <message>
        <source>Building Field...</source>
        <translation>A&apos; togail a&apos; bhùird…</translation>
    </message>
    <message>
        <source>Perfect play</source>
        <extracomment>A line of the computer&apos;s log while &quot;Never lose&quot; is on, in place of its strategies&apos; lines.</extracomment>
        <translation>Cluich gun mhearachd</translation>
    </message>
    <message>
        <source>Low Lewel Choice: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Roghainn aig ìre ìosal: %1-%2</translation>
    </message>
    <message>
        <source>Check &quot;Nonsenese&quot; stragety: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>A&apos; sgrùdadh na ro-innleachd “Gun chiall”: %1-%2</translation>
    </message>
    <message>
        <source>~ Starting Specialstragety ~</source>
        <translation>~ A&apos; tòiseachadh air an ro-innleachd shònraichte ~</translation>
    </message>
    <message>
        <source>Specialstragety playable in %1 %2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Gabhaidh an ro-innleachd shònraichte cluich aig %1 %2</translation>
    </message>
    <message>
        <source>Specialstragety playable in%1 3</source>
        <extracomment>%1 is the row of a cell in the third column.</extracomment>
        <translation>Gabhaidh an ro-innleachd shònraichte cluich aig %1 3</translation>
    </message>
    <message>
        <source>~ Starting defence~</source>
        <translation>~ A&apos; tòiseachadh air an dìon ~</translation>
    </message>
    <message>
        <source>Checking Strategy %1 for leaks</source>
        <extracomment>%1 is a row of the board, which the log calls a strategy.</extracomment>
        <translation>A&apos; sgrùdadh a bheil beàrn ann an ro-innleachd %1</translation>
    </message>
    <message>
        <source>Checking Row %1 for leaks</source>
        <extracomment>%1 is a column of the board, which the log calls a row.</extracomment>
        <translation>A&apos; sgrùdadh a bheil beàrn ann an ràgh %1</translation>
    </message>
    <message>
        <source>Leak in Row%1 found</source>
        <extracomment>%1 is the row or the column that was checked.</extracomment>
        <translation>Chaidh beàrn a lorg ann an ràgh %1</translation>
    </message>
    <message>
        <source>Checking Strategy 11-22-33 for leaks</source>
        <translation>A&apos; sgrùdadh a bheil beàrn ann an ro-innleachd 11-22-33</translation>
    </message>
    <message>
        <source>Leak in Stragety 11-22-33 found!</source>
        <translation>Chaidh beàrn a lorg ann an ro-innleachd 11-22-33!</translation>
    </message>
    <message>
        <source>Checking Strategy 13-22-33 for leaks</source>
        <translation>A&apos; sgrùdadh a bheil beàrn ann an ro-innleachd 13-22-33</translation>
    </message>
    <message>
        <source>Possibility to defend in: %1</source>
        <extracomment>%1 is the free cell&apos;s place in its row or column.</extracomment>
        <translation>Gabhaidh dìon a dhèanamh aig: %1</translation>
    </message>
    <message>
        <source>Possibility to defend in: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Gabhaidh dìon a dhèanamh aig: %1-%2</translation>
    </message>
    <message>
        <source>~ No need of defence ~</source>
        <translation>~ Chan eil feum air dìon ~</translation>
    </message>
    <message>
        <source>~ Starting Cross strageties ~</source>
        <translation>~ A&apos; tòiseachadh air na ro-innleachdan “Crois” ~</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 13-22-31 inizialised:</source>
        <translation>Ro-innleachd “Crois” 13-22-31 air a tòiseachadh:</translation>
    </message>
    <message>
        <source>Playing Stragety 13-22-31</source>
        <translation>A&apos; cluich ro-innleachd 13-22-31</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 13-22-31 canceled!</source>
        <translation>Ro-innleachd “Crois” 13-22-31 air a cur dheth!</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 31-13-13 inizialised:</source>
        <translation>Ro-innleachd “Crois” 31-13-13 air a tòiseachadh:</translation>
    </message>
    <message>
        <source>Playing Stragety 31-13-13</source>
        <translation>A&apos; cluich ro-innleachd 31-13-13</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 31-13-13 canceled</source>
        <translation>Ro-innleachd “Crois” 31-13-13 air a cur dheth</translation>
    </message>
    <message>
        <source>Stragety 33-11-11 inizialised:</source>
        <translation>Ro-innleachd 33-11-11 air a tòiseachadh:</translation>
    </message>
    <message>
        <source>Playing Stragety 11-22-33</source>
        <translation>A&apos; cluich ro-innleachd 11-22-33</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 33-11-11 canceled</source>
        <translation>Ro-innleachd “Crois” 33-11-11 air a cur dheth</translation>
    </message>
    <message>
        <source>Stragety 11-33-33 inizialised:</source>
        <translation>Ro-innleachd 11-33-33 air a tòiseachadh:</translation>
    </message>
    <message>
        <source>Playing Stragety 11-33-33</source>
        <translation>A&apos; cluich ro-innleachd 11-33-33</translation>
    </message>
    <message>
        <source>~ Cross-Stragety failed! ~</source>
        <translation>~ Dh&apos;fhàillig an ro-innleachd “Crois”! ~</translation>
    </message>
    <message>
        <source>~ Starting stragety &quot;Horizontal&quot; ~</source>
        <translation>~ A&apos; tòiseachadh air an ro-innleachd “Còmhnard” ~</translation>
    </message>
    <message>
        <source>Playing stragety &quot;Horizontal&quot; in %1</source>
        <extracomment>%1 is a row of the board.</extracomment>
        <translation>A&apos; cluich na ro-innleachd “Còmhnard” aig %1</translation>
    </message>
    <message>
        <source>~ Stragety &quot;Horizontal&quot; failed ~</source>
        <translation>~ Dh&apos;fhàillig an ro-innleachd “Còmhnard” ~</translation>
    </message>
    <message>
        <source>~ Begin stragety &quot;Vertical&quot; ~</source>
        <translation>~ A&apos; tòiseachadh air an ro-innleachd “Inghearach” ~</translation>
    </message>
    <message>
        <source>Playing Stragety &quot;Vertical&quot; in %1</source>
        <extracomment>%1 is a column of the board.</extracomment>
        <translation>A&apos; cluich na ro-innleachd “Inghearach” aig %1</translation>
    </message>
    <message>
        <source>~ Strategy &quot;Vertical&quot; failed ~</source>
        <translation>~ Dh&apos;fhàillig an ro-innleachd “Inghearach” ~</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Fild is already occupied!</source>
        <extracomment>A click on a cell that already holds a mark.</extracomment>
        <translation>Tha comharra sa cheàrnaig seo mu thràth!</translation>
    </message>
    <message>
        <source>The game has ended!</source>
        <extracomment>A click on the board after the game has ended.</extracomment>
        <translation>Tha an geama seachad!</translation>
    </message>
    <message>
        <source>A new game will be started!</source>
        <translation>Tòisichidh geama ùr!</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>Board</source>
        <translation>Bòrd</translation>
    </message>
    <message>
        <source>Computer&apos;s log</source>
        <translation>Loga a&apos; choimpiutair</translation>
    </message>
    <message>
        <source>Computer&apos;s log, up and down</source>
        <translation>Loga a&apos; choimpiutair, suas is sìos</translation>
    </message>
    <message>
        <source>Computer&apos;s log, left and right</source>
        <translation>Loga a&apos; choimpiutair, clì is deas</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a free cell holds.</extracomment>
        <translation>falamh</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell of the board; %3 is its mark or &quot;empty&quot;.</extracomment>
        <translation>Ràgh %1, colbh %2: %3</translation>
    </message>
    <message>
        <source>placed by the computer</source>
        <translation>air a chur leis a&apos; choimpiutair</translation>
    </message>
    <message>
        <source>Winning line, %1</source>
        <translation>Loidhne bhuannachaidh: %1</translation>
    </message>
    <message>
        <source>Winning line</source>
        <translation>Loidhne bhuannachaidh</translation>
    </message>
    <message>
        <source>No result yet</source>
        <translation>Chan eil toradh ann fhathast</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <translation>Toradh: %1</translation>
    </message>
    <message>
        <source>Next mark: %1</source>
        <translation>An ath chomharra: %1</translation>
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
        <translation>Choilean e a loidhne fhèin: ràgh %1</translation>
    </message>
    <message>
        <source>Completed its own line: column %1</source>
        <translation>Choilean e a loidhne fhèin: colbh %1</translation>
    </message>
    <message>
        <source>Completed a line at %1 and won</source>
        <translation>Choilean e loidhne aig %1 agus bhuannaich e</translation>
    </message>
    <message>
        <source>Blocked your line in row %1 at column %2</source>
        <translation>Bhac e do loidhne ann an ràgh %1 aig colbh %2</translation>
    </message>
    <message>
        <source>Blocked your line in column %1 at row %2</source>
        <translation>Bhac e do loidhne ann an colbh %1 aig ràgh %2</translation>
    </message>
    <message>
        <source>Blocked your line on the diagonal from top left at %1</source>
        <translation>Bhac e do loidhne air an trastan bhon oisean gu h-àrd air an taobh chlì, aig %1</translation>
    </message>
    <message>
        <source>Blocked your line on the diagonal from top right at %1</source>
        <translation>Bhac e do loidhne air an trastan bhon oisean gu h-àrd air an taobh deas, aig %1</translation>
    </message>
    <message>
        <source>Took the corner at %1: its opposite corner was free</source>
        <translation>Ghabh e an t-oisean aig %1: bha an t-oisean mu choinneamh falamh</translation>
    </message>
    <message>
        <source>Took the corner at %1</source>
        <translation>Ghabh e an t-oisean aig %1</translation>
    </message>
    <message>
        <source>Took the corner at %1: it already held the opposite corner, at %2</source>
        <translation>Ghabh e an t-oisean aig %1: bha an t-oisean mu choinneamh aige mu thràth, aig %2</translation>
    </message>
    <message>
        <source>Started on row %1, which was empty: %2</source>
        <translation>Thòisich e air ràgh %1, a bha falamh: %2</translation>
    </message>
    <message>
        <source>Built on its own mark in column %1: %2</source>
        <translation>Chluich e ri taobh a chomharra fhèin ann an colbh %1: %2</translation>
    </message>
    <message>
        <source>Built on its own mark in row %1: %2</source>
        <translation>Chluich e ri taobh a chomharra fhèin ann an ràgh %1: %2</translation>
    </message>
    <message>
        <source>Perfect play: won at %1</source>
        <translation>Cluich gun mhearachd: bhuannaich e aig %1</translation>
    </message>
    <message>
        <source>Perfect play: kept the win</source>
        <translation>Cluich gun mhearachd: ghlèidh e a&apos; bhuaidh</translation>
    </message>
    <message>
        <source>Perfect play: held out as long as it could</source>
        <translation>Cluich gun mhearachd: sheas e a-mach cho fada &apos;s a b&apos; urrainn dha</translation>
    </message>
    <message>
        <source>Perfect play: kept the draw</source>
        <translation>Cluich gun mhearachd: ghlèidh e an geama co-ionann</translation>
    </message>
    <message>
        <source>The board was full: it placed nothing</source>
        <translation>Bha am bòrd làn: cha do chuir e dad</translation>
    </message>
    <message>
        <source>At level 1 it takes the first free cell: %1</source>
        <translation>Aig ìre 1, gabhaidh e a&apos; chiad cheàrnag fhalamh: %1</translation>
    </message>
    <message>
        <source>Took the centre: it was free</source>
        <translation>Ghabh e am meadhan: bha e falamh</translation>
    </message>
    <message>
        <source>Took the first free cell, %1: nothing else applied</source>
        <translation>Ghabh e a&apos; chiad cheàrnag fhalamh, %1: cha robh dad eile iomchaidh</translation>
    </message>
    <message>
        <source>first free cell</source>
        <translation>a&apos; chiad cheàrnag fhalamh</translation>
    </message>
    <message>
        <source>completion</source>
        <translation>coileanadh</translation>
    </message>
    <message>
        <source>defence</source>
        <translation>dìon</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>meadhan</translation>
    </message>
    <message>
        <source>cross</source>
        <translation>crois</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>còmhnard</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>inghearach</translation>
    </message>
    <message>
        <source>last resort</source>
        <translation>an dòchas mu dheireadh</translation>
    </message>
    <message>
        <source>perfect play</source>
        <translation>cluich gun mhearachd</translation>
    </message>
    <message>
        <source>none</source>
        <translation>chan eil gin</translation>
    </message>
    <message>
        <source>A mistake: you could have won at once at %1, completing %2</source>
        <translation>Mearachd: b&apos; urrainn dhut buannachadh sa bhad aig %1 le crìoch a chur air %2</translation>
    </message>
    <message>
        <source>A mistake: it could have won at once at %1, completing %2</source>
        <translation>Mearachd: b&apos; urrainn dha buannachadh sa bhad aig %1 le crìoch a chur air %2</translation>
    </message>
    <message>
        <source>A mistake: %3 could have won at once at %1, completing %2</source>
        <translation>Mearachd: dh&apos;fhaodadh %3 buannachadh sa bhad aig %1 le crìoch a chur air %2</translation>
    </message>
    <message>
        <source>A mistake: the computer threatened %1, and only %2 stopped it</source>
        <translation>Mearachd: bha an coimpiutair an impis crìoch a chur air %1, agus cha chuireadh ach comharra aig %2 stad air</translation>
    </message>
    <message>
        <source>A mistake: you threatened %1, and only %2 stopped it</source>
        <translation>Mearachd: bha thu an impis crìoch a chur air %1, agus cha chuireadh ach comharra aig %2 stad air</translation>
    </message>
    <message>
        <source>A mistake: %3 threatened %1, and only %2 stopped it</source>
        <translation>Mearachd: bha %3 an impis crìoch a chur air %1, agus cha chuireadh ach comharra aig %2 stad air</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Mearachd: às dèidh seo, b&apos; urrainn don choimpiutair dà loidhne a dhèanamh aig an aon àm aig %1 (%2 is %3), agus cha ghabh ach tè dhiubh bacadh</translation>
    </message>
    <message>
        <source>A mistake: after this you could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Mearachd: às dèidh seo, b&apos; urrainn dhut dà loidhne a dhèanamh aig an aon àm aig %1 (%2 is %3), agus cha ghabh ach tè dhiubh bacadh</translation>
    </message>
    <message>
        <source>A mistake: after this %4 could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Mearachd: às dèidh seo, dh&apos;fhaodadh %4 dà loidhne a dhèanamh aig an aon àm aig %1 (%2 is %3), agus cha ghabh ach tè dhiubh bacadh</translation>
    </message>
    <message>
        <source>A mistake: after this the game can only be drawn; %1 would have kept the win</source>
        <translation>Mearachd: às dèidh seo, cha b&apos; urrainn don gheama ach crìochnachadh co-ionann; bhiodh gluasad aig %1 air a&apos; bhuaidh a ghlèidheadh</translation>
    </message>
    <message>
        <source>A mistake: after this you could force a win; %1 would have kept the win</source>
        <translation>Mearachd: às dèidh seo, b&apos; urrainn dhut buaidh a dhèanamh cinnteach; bhiodh gluasad aig %1 air a&apos; bhuaidh a ghlèidheadh</translation>
    </message>
    <message>
        <source>A mistake: after this you could force a win; %1 would have held the draw</source>
        <translation>Mearachd: às dèidh seo, b&apos; urrainn dhut buaidh a dhèanamh cinnteach; bhiodh gluasad aig %1 air an geama a chumail co-ionann</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could force a win; %1 would have kept the win</source>
        <translation>Mearachd: às dèidh seo, b&apos; urrainn don choimpiutair buaidh a dhèanamh cinnteach; bhiodh gluasad aig %1 air a&apos; bhuaidh a ghlèidheadh</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could force a win; %1 would have held the draw</source>
        <translation>Mearachd: às dèidh seo, b&apos; urrainn don choimpiutair buaidh a dhèanamh cinnteach; bhiodh gluasad aig %1 air an geama a chumail co-ionann</translation>
    </message>
    <message>
        <source>A mistake: after this %2 could force a win; %1 would have kept the win</source>
        <translation>Mearachd: às dèidh seo, dh&apos;fhaodadh %2 buaidh a dhèanamh cinnteach; bhiodh gluasad aig %1 air a&apos; bhuaidh a ghlèidheadh</translation>
    </message>
    <message>
        <source>A mistake: after this %2 could force a win; %1 would have held the draw</source>
        <translation>Mearachd: às dèidh seo, dh&apos;fhaodadh %2 buaidh a dhèanamh cinnteach; bhiodh gluasad aig %1 air an geama a chumail co-ionann</translation>
    </message>
    <message>
        <source>Completed %1 and won</source>
        <translation>Chuir e crìoch air %1 agus bhuannaich e</translation>
    </message>
    <message>
        <source>Made two lines at once, %1 and %2: only one can be blocked</source>
        <translation>Rinn e dà loidhne aig an aon àm, %1 is %2: cha ghabh ach tè dhiubh bacadh</translation>
    </message>
    <message>
        <source>Set up two lines at once: once %1 is blocked at %2, a mark at %3 makes two</source>
        <translation>Dh&apos;ullaich e dà loidhne aig an aon àm: nuair a thèid %1 a bhacadh aig %2, nì comharra aig %3 dà loidhne</translation>
    </message>
    <message>
        <source>Kept the win</source>
        <translation>Ghlèidh e a&apos; bhuaidh</translation>
    </message>
    <message>
        <source>Kept the draw: the only move that did</source>
        <translation>Ghlèidh e an geama co-ionann: b&apos; e seo an aon ghluasad a dhèanadh sin</translation>
    </message>
    <message>
        <source>Kept the draw</source>
        <translation>Ghlèidh e an geama co-ionann</translation>
    </message>
    <message>
        <source>The game was already lost</source>
        <translation>Bha an geama caillte mu thràth</translation>
    </message>
    <message>
        <source>Result: a draw, the board full and no line complete</source>
        <translation>Toradh: co-ionann, am bòrd làn is gun loidhne choileanta</translation>
    </message>
    <message>
        <source>Result: you won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Toradh: bhuannaich thu le crìoch a chur air %1 aig %2, às dèidh dà loidhne aig an aon àm aig %3</translation>
    </message>
    <message>
        <source>Result: you won, completing %1 at %2</source>
        <translation>Toradh: bhuannaich thu le crìoch a chur air %1 aig %2</translation>
    </message>
    <message>
        <source>Result: the computer won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Toradh: bhuannaich an coimpiutair le crìoch a chur air %1 aig %2, às dèidh dà loidhne aig an aon àm aig %3</translation>
    </message>
    <message>
        <source>Result: the computer won, completing %1 at %2</source>
        <translation>Toradh: bhuannaich an coimpiutair le crìoch a chur air %1 aig %2</translation>
    </message>
    <message>
        <source>Result: %4 won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Toradh: bhuannaich %4 le crìoch a chur air %1 aig %2, às dèidh dà loidhne aig an aon àm aig %3</translation>
    </message>
    <message>
        <source>Result: %3 won, completing %1 at %2</source>
        <translation>Toradh: bhuannaich %3 le crìoch a chur air %1 aig %2</translation>
    </message>
</context>
<context>
    <name>ReasoningWindow</name>
    <message>
        <source>Move %1: the computer played %2 in %3 at level %4, strategy: %5</source>
        <translation>Gluasad %1: chluich an coimpiutair %2 ann an %3, aig ìre %4; ro-innleachd: %5</translation>
    </message>
    <message>
        <source>Move %1: you played %2 in %3</source>
        <translation>Gluasad %1: chluich thu %2 ann an %3</translation>
    </message>
    <message>
        <source>Move %1: %2 played in %3</source>
        <translation>Gluasad %1: chluich %2 ann an %3</translation>
    </message>
    <message>
        <source>The game&apos;s first mistake</source>
        <translation>A&apos; chiad mhearachd sa gheama</translation>
    </message>
    <message>
        <source>Computer&apos;s reasoning</source>
        <translation>Reusanachadh a&apos; choimpiutair</translation>
    </message>
    <message>
        <source>On each small board: the cell played is framed, the cells the computer weighed are shaded, and a better cell is drawn dashed.</source>
        <translation>Air gach bòrd beag: tha frèam timcheall air a&apos; cheàrnaig a chaidh a chluich, tha dubhar air na ceàrnagan air an do bheachdaich an coimpiutair, agus tha ceàrnag nas fheàrr air a tarraing le loidhne bhriste.</translation>
    </message>
    <message>
        <source>&amp;Show the log&apos;s lines</source>
        <translation>&amp;Seall loidhnichean an loga</translation>
    </message>
    <message>
        <source>Each card with the lines the computer wrote to its log for that move</source>
        <translation>Gach cairt leis na loidhnichean a sgrìobh an coimpiutair san loga aige airson a&apos; ghluasaid sin</translation>
    </message>
    <message>
        <source>Moves of this game</source>
        <translation>Gluasadan a&apos; gheama seo</translation>
    </message>
    <message>
        <source>Human VS Human: the computer does not play</source>
        <translation>Duine ri duine: chan eil an coimpiutair a&apos; cluich</translation>
    </message>
    <message>
        <source>Human VS CPU, the computer playing perfectly: Never lose</source>
        <translation>Duine ri coimpiutair: tha an coimpiutair a&apos; cluich gun mhearachd (“Gun chall gu bràth”)</translation>
    </message>
    <message>
        <source>Human VS CPU, the computer at level %1</source>
        <translation>Duine ri coimpiutair: tha an coimpiutair aig ìre %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1. The game&apos;s first mistake</source>
        <translation>%1. A&apos; chiad mhearachd sa gheama</translation>
    </message>
    <message>
        <source>No moves yet in this game.</source>
        <translation>Cha deach gluasad sam bith a dhèanamh sa gheama seo fhathast.</translation>
    </message>
    <message>
        <source>No mistake so far: every move kept what the position held.</source>
        <translation>Gun mhearachd gu ruige seo: ghlèidh gach gluasad na bha san t-suidheachadh.</translation>
    </message>
    <message>
        <source>The first mistake: move %1, %2 in %3.</source>
        <translation>A&apos; chiad mhearachd: gluasad %1, %2 ann an %3.</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>%1 has won</source>
        <extracomment>The result, in large letters under the board; %1 is the mark &quot;X&quot; or &quot;O&quot;.</extracomment>
        <translation>Bhuannaich %1</translation>
    </message>
    <message>
        <source>Nobody has won</source>
        <translation>Cha do bhuannaich duine</translation>
    </message>
    <message>
        <source>%1 has won!</source>
        <extracomment>The result between two people, in large letters under the board; %1 is the mark &quot;X&quot; or &quot;O&quot;.</extracomment>
        <translation>Bhuannaich %1!</translation>
    </message>
    <message>
        <source>Nobody has won!</source>
        <translation>Cha do bhuannaich duine!</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>Against the computer</source>
        <translation>An aghaidh a&apos; choimpiutair</translation>
    </message>
    <message>
        <source>Between two people</source>
        <translation>Eadar dithis</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A row of the score as a screen reader reads it: %1 the row (&quot;Level 3, Hard&quot;), %2 its first count (&quot;you won 1&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Sgòr</translation>
    </message>
    <message>
        <source>You won</source>
        <translation>Bhuannaich thu</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Co-ionann</translation>
    </message>
    <message>
        <source>The computer won</source>
        <translation>Bhuannaich an coimpiutair</translation>
    </message>
    <message>
        <source>Never lose</source>
        <extracomment>The score&apos;s row of the games played while &quot;Never lose&quot; was on.</extracomment>
        <translation>Gun chall gu bràth</translation>
    </message>
    <message>
        <source>X won</source>
        <translation>Bhuannaich X</translation>
    </message>
    <message>
        <source>O won</source>
        <translation>Bhuannaich O</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Geamannan</translation>
    </message>
    <message>
        <source>you won %1</source>
        <extracomment>A count of the score, read aloud: &quot;you won 1&quot;.</extracomment>
        <translation>bhuannaich thu %1</translation>
    </message>
    <message>
        <source>drawn %1</source>
        <extracomment>A count of the score, read aloud: &quot;drawn 0&quot;.</extracomment>
        <translation>co-ionann %1</translation>
    </message>
    <message>
        <source>the computer won %1</source>
        <extracomment>A count of the score, read aloud: &quot;the computer won 0&quot;.</extracomment>
        <translation>bhuannaich an coimpiutair %1</translation>
    </message>
    <message>
        <source>X won %1</source>
        <extracomment>A count of the score, read aloud: &quot;X won 1&quot;.</extracomment>
        <translation>bhuannaich X %1</translation>
    </message>
    <message>
        <source>O won %1</source>
        <extracomment>A count of the score, read aloud: &quot;O won 0&quot;.</extracomment>
        <translation>bhuannaich O %1</translation>
    </message>
    <message>
        <source>&amp;Reset scores</source>
        <extracomment>The score dialog&apos;s button; &amp; marks its access letter.</extracomment>
        <translation>&amp;Ath-shuidhich an sgòr</translation>
    </message>
    <message>
        <source>Reset scores</source>
        <translation>Ath-shuidhich an sgòr</translation>
    </message>
    <message>
        <source>Set every count of the score back to 0? This cannot be undone.</source>
        <translation>A bheil thu airson gach cunntas san sgòr a chur air ais gu 0? Cha ghabh seo a neo-dhèanamh.</translation>
    </message>
    <message>
        <source>The score is reset: every count is 0.</source>
        <translation>Chaidh an sgòr ath-shuidheachadh: tha gach cunntas aig 0.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quoxel: the settings in %1 are not a regular file; the game starts as new and leaves it as it is</source>
        <translation>quoxel: chan e faidhle àbhaisteach a th&apos; anns na roghainnean ann an %1; tòisichidh an geama leis na roghainnean bunaiteach is fàgaidh e am faidhle mar a tha e</translation>
    </message>
    <message>
        <source>quoxel: the settings in %1 are larger than the game ever writes; the game starts as new and leaves them as they are</source>
        <translation>quoxel: tha na roghainnean ann an %1 nas motha na sgrìobhas an geama a-riamh; tòisichidh an geama leis na roghainnean bunaiteach is fàgaidh e iad mar a tha iad</translation>
    </message>
    <message>
        <source>quoxel: cannot read the settings in %1; the game starts as new</source>
        <translation>quoxel: cha ghabh na roghainnean ann an %1 a leughadh; tòisichidh an geama leis na roghainnean bunaiteach</translation>
    </message>
    <message>
        <source>quoxel: cannot keep the settings in %1 (%2); the change is not saved</source>
        <translation>quoxel: cha ghabh na roghainnean a chumail ann an %1 (%2); cha deach an t-atharrachadh a shàbhaladh</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>%1, row %2 column %3</source>
        <extracomment>A mark just written; %1 is &quot;X&quot; or &quot;O&quot;, %2 and %3 the cell&apos;s row and column.</extracomment>
        <translation>%1, ràgh %2, colbh %3</translation>
    </message>
    <message>
        <source>Computer: %1, row %2 column %3</source>
        <extracomment>The computer&apos;s reply; %1 is &quot;X&quot; or &quot;O&quot;, %2 and %3 the cell&apos;s row and column.</extracomment>
        <translation>Coimpiutair: %1, ràgh %2, colbh %3</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Co-ionann</translation>
    </message>
    <message>
        <source>The computer wins: %1</source>
        <translation>Bhuannaich an coimpiutair: %1</translation>
    </message>
    <message>
        <source>You win: %1</source>
        <translation>Bhuannaich thu: %1</translation>
    </message>
    <message>
        <source>%1 wins: %2</source>
        <translation>Bhuannaich %1: %2</translation>
    </message>
    <message>
        <source>%1 to play</source>
        <translation>Cluichidh %1 a-nis</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>falamh</translation>
    </message>
    <message>
        <source>Row %1: %2, %3, %4</source>
        <translation>Ràgh %1: %2, %3, %4</translation>
    </message>
    <message>
        <source>Hint: %1. Played well from here, this wins</source>
        <extracomment>A hint where the side to move can force a win; %1 is the cell.</extracomment>
        <translation>Sanas: %1. Le deagh chluich às a seo, buannaichidh an gluasad seo</translation>
    </message>
    <message>
        <source>Hint: %1. The game is lost against best play; this holds out longest</source>
        <extracomment>A hint where best play by the other side wins whatever is played; %1 is the cell.</extracomment>
        <translation>Sanas: %1. Ma chluicheas an taobh eile gun mhearachd, tha an geama caillte; seasaidh an gluasad seo as fhaide</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Sanas: %1</translation>
    </message>
    <message>
        <source>No hint: the game is over</source>
        <translation>Gun sanas: tha an geama seachad</translation>
    </message>
    <message>
        <source>No hint: the board is full</source>
        <translation>Gun sanas: tha am bòrd làn</translation>
    </message>
    <message>
        <source>Nothing has been said yet</source>
        <translation>Cha deach dad a ràdh fhathast</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Geama ùr</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <extracomment>%1 is the marks taken back: &quot;X, row 2 column 2; O, row 1 column 1&quot;.</extracomment>
        <translation>Neo-dhèanamh: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <extracomment>%1 is the marks put back: &quot;X, row 2 column 2; O, row 1 column 1&quot;.</extracomment>
        <translation>Ath-dhèanamh: %1</translation>
    </message>
    <message>
        <source>%1: on</source>
        <extracomment>%1 is an option of the menu, just ticked: &quot;Never lose: on&quot;.</extracomment>
        <translation>%1: air</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>%1 is an option of the menu, just unticked: &quot;Never lose: off&quot;.</extracomment>
        <translation>%1: dheth</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>ràgh %1, colbh %2</translation>
    </message>
    <message>
        <source>diagonal from top left</source>
        <translation>an trastan bhon oisean gu h-àrd air an taobh chlì</translation>
    </message>
    <message>
        <source>diagonal from top right</source>
        <translation>an trastan bhon oisean gu h-àrd air an taobh deas</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>ràgh %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colbh %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Your settings and score cannot be kept: %1. The game goes on, and tries again at each change.</source>
        <translation>Cha ghabh na roghainnean agad is an sgòr a chumail: %1. Cumaidh an geama a&apos; dol, agus feuchaidh e a-rithist leis gach atharrachadh.</translation>
    </message>
    <message>
        <source>Your settings and score are kept again.</source>
        <translation>Tha na roghainnean agad is an sgòr gan cumail a-rithist.</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>Right-click or press the Menu key for the menu</source>
        <translation>Dèan briogadh deas no brùth air an iuchair Menu gus an clàr-taice fhosgladh</translation>
    </message>
    <message>
        <source>Two people take turns at this window</source>
        <translation>Bidh dithis a&apos; cluich mu seach aig an uinneig seo</translation>
    </message>
    <message>
        <source>You play against the computer</source>
        <translation>Bidh tu a&apos; cluich an aghaidh a&apos; choimpiutair</translation>
    </message>
    <message>
        <source>The computer makes the first move of every new game; a change starts a new game</source>
        <translation>Nì an coimpiutair a&apos; chiad ghluasad de gach geama ùr; tòisichidh atharrachadh geama ùr</translation>
    </message>
    <message>
        <source>Start a new game; Undo brings this one back</source>
        <translation>Tòisich air geama ùr; bheir Neo-dhèan am fear seo air ais</translation>
    </message>
    <message>
        <source>The computer&apos;s reasoning in this game, line by line</source>
        <translation>Reusanachadh a&apos; choimpiutair sa gheama seo, loidhne air loidhne</translation>
    </message>
    <message>
        <source>The mark the next move writes</source>
        <translation>An comharra a sgrìobhas an ath ghluasad</translation>
    </message>
    <message>
        <source>The level does not apply while &quot;Never lose&quot; is on: the computer plays perfectly</source>
        <translation>Cha bhi an ìre an sàs fhad &apos;s a tha “Gun chall gu bràth” air: cluichidh an coimpiutair gun mhearachd</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Spiel</source>
        <extracomment>The title of the group of options beside the board (the English text is German for &quot;game&quot;).</extracomment>
        <translation>Geama</translation>
    </message>
    <message>
        <source>Human VS Human</source>
        <extracomment>A radio button 121 pixels wide, its circle included.</extracomment>
        <translation>Duine ri duine</translation>
    </message>
    <message>
        <source>Human VS CPU</source>
        <extracomment>A radio button 97 pixels wide, its circle included.</extracomment>
        <translation>Duine ri coimpiutair</translation>
    </message>
    <message>
        <source>CPU starts</source>
        <extracomment>A check box 89 pixels wide, its box included: the computer makes the first move of every game.</extracomment>
        <translation>Mise an dàrna</translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>Above the computer&apos;s level slider, 29 pixels wide.</extracomment>
        <translation>Ìre:</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>The button that starts a new game.</extracomment>
        <translation>Ath-shuidhich</translation>
    </message>
    <message>
        <source>Next:</source>
        <extracomment>In large letters before the mark that is played next, 80 pixels wide: a short word.</extracomment>
        <translation>Seal:</translation>
    </message>
</context>
</TS>
