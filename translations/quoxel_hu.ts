<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>Actions</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Gyorsbillentyűk</translation>
    </message>
    <message>
        <source>About Quoxel</source>
        <translation>A Quoxel névjegye</translation>
    </message>
    <message>
        <source>Noughts and crosses against a friend or the computer.</source>
        <translation>Tic-tac-toe egy barátja vagy a számítógép ellen.</translation>
    </message>
    <message>
        <source>MIT licence. Copyright (c) 2026 The Quoxel developers.</source>
        <translation>MIT-licenc. Copyright (c) 2026 a Quoxel fejlesztői.</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>Ú&amp;j játék</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Visszavonás</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>Read the &amp;board</source>
        <translation>A tábla &amp;felolvasása</translation>
    </message>
    <message>
        <source>Sa&amp;y that again</source>
        <translation>Az utolsó bejelentés &amp;ismétlése</translation>
    </message>
    <message>
        <source>&amp;Computer&apos;s reasoning</source>
        <translation>A számítógép &amp;gondolatmenete</translation>
    </message>
    <message>
        <source>Show the computer&apos;s &amp;last move</source>
        <translation>A számítógép utolsó &amp;lépésének megmutatása</translation>
    </message>
    <message>
        <source>&amp;Pause before the computer replies</source>
        <translation>Rövi&amp;d szünet a számítógép válasza előtt</translation>
    </message>
    <message>
        <source>Ne&amp;ver lose</source>
        <translation>S&amp;oha nem veszít</translation>
    </message>
    <message>
        <source>&amp;Score</source>
        <translation>&amp;Eredménytábla</translation>
    </message>
    <message>
        <source>Re&amp;member my settings</source>
        <translation>Beállítások &amp;megjegyzése</translation>
    </message>
    <message>
        <source>Ho&amp;w to play</source>
        <translation>&amp;Útmutató</translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation>G&amp;yorsbillentyűk</translation>
    </message>
    <message>
        <source>&amp;About Quoxel</source>
        <translation>A Quoxel &amp;névjegye</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>Open this window&apos;s menu</source>
        <translation>Az ablak menüjének megnyitása</translation>
    </message>
    <message>
        <source>R&amp;edo</source>
        <translation>Újr&amp;a</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Widget style: Fusion, Windows, ...</source>
        <translation>Vezérlőelem-stílus: Fusion, Windows, …</translation>
    </message>
    <message>
        <source>A Qt style sheet for the window.</source>
        <translation>Qt-stíluslap az ablakhoz.</translation>
    </message>
    <message>
        <source>Print how many widgets were left at exit.</source>
        <translation>Kilépéskor kiírja, hány vezérlőelem maradt meg.</translation>
    </message>
    <message>
        <source>Noughts and crosses against a friend or the computer.</source>
        <translation>Tic-tac-toe egy barátja vagy a számítógép ellen.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Váratlan argumentum: „%1”.</translation>
    </message>
    <message>
        <source>quoxel: %1 Try &apos;quoxel --help&apos;.</source>
        <translation>quoxel: %1 Próbálja ki: „quoxel --help”.</translation>
    </message>
    <message>
        <source>the platform %1 with no display (DISPLAY is not set)</source>
        <extracomment>A platform tried, put after &quot;with&quot; in &quot;quoxel: cannot open a window with %1&quot;.</extracomment>
        <translation>%1 platform, kijelző nélkül (a DISPLAY változó nincs beállítva)</translation>
    </message>
    <message>
        <source>the platform %1 on the display %2</source>
        <extracomment>A platform tried, %2 the display&apos;s name (&quot;:0&quot;, &quot;wayland-0&quot;).</extracomment>
        <translation>%1 platform, %2 kijelző</translation>
    </message>
    <message>
        <source>the platform %1</source>
        <translation>%1 platform</translation>
    </message>
    <message>
        <source>%1, nor with %2</source>
        <extracomment>Two or more platforms tried: %1 those before (itself this text where three were tried), %2 the next one.</extracomment>
        <translation>%1, sem ezzel: %2</translation>
    </message>
    <message>
        <source>quoxel: cannot open a window with %1</source>
        <translation>quoxel: nem sikerült ablakot nyitni ezzel: %1</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a scale factor from 0.1 to 10; ignored</source>
        <translation>quoxel: %1=%2 nem 0,1 és 10 közötti méretezési tényező; figyelmen kívül hagyva</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a list of scale factors from 0.1 to 10; ignored</source>
        <translation>quoxel: %1=%2 nem 0,1 és 10 közötti méretezési tényezők listája; figyelmen kívül hagyva</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a DPI from 10 to 960; ignored</source>
        <translation>quoxel: %1=%2 nem 10 és 960 közötti DPI-érték; figyelmen kívül hagyva</translation>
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
        <translation>A játék</translation>
    </message>
    <message>
        <source>Two sides write X and O on the board in turn. The first to fill a row, a column or a diagonal with its mark wins; a full board without such a line is a draw, &quot;Nobody has won&quot;.</source>
        <translation>Két fél felváltva ír X-et és O-t a táblára. Aki elsőként kitölt egy sort, egy oszlopot vagy egy átlót a saját jelével, nyer; ha a tábla megtelik, és nincs rajta ilyen vonal, az döntetlen: „Senki sem nyert”.</translation>
    </message>
    <message>
        <source>Click a free cell, or press its digit (1 to 9 in reading order, the keypad as it is laid out), to write the mark shown after &quot;Next:&quot;. A taken cell, or a click once the game is over, is answered by a message and changes nothing.</source>
        <translation>Kattintson egy szabad mezőre, vagy nyomja le a számát (1-től 9-ig olvasási sorrendben, a numerikus billentyűzeten pedig az elrendezésük szerint), hogy beírja a „Következik:” után látható jelet. Ha foglalt mezőre vagy a játék vége után kattint, üzenet jelenik meg, és semmi sem változik.</translation>
    </message>
    <message>
        <source>Against the computer or a friend</source>
        <translation>A számítógép vagy egy barátja ellen</translation>
    </message>
    <message>
        <source>&quot;Human VS CPU&quot;, the mode at start: you play against the computer, which answers each of your moves at once. &quot;Human VS Human&quot;: two people take turns at this window. The mode can change in the middle of a game; the board stays.</source>
        <translation>„Számítógép ellen” – ez az induló mód: a számítógép azonnal válaszol az Ön minden lépésére. „Két játékos”: két ember felváltva játszik ennél az ablaknál. A mód játék közben is váltható; a tábla megmarad.</translation>
    </message>
    <message>
        <source>The levels</source>
        <translation>A szintek</translation>
    </message>
    <message>
        <source>The slider sets how the computer plays, from &quot;Easy&quot; (level 0) to &quot;Hard&quot; (level 3, the level at start):</source>
        <translation>A csúszka állítja be, hogyan játsszon a számítógép, a „Könnyű” (0. szint) és a „Nehéz” (3. szint, az induló szint) között:</translation>
    </message>
    <message>
        <source>Who starts, and with which mark</source>
        <translation>Ki kezd, és melyik jellel</translation>
    </message>
    <message>
        <source>&quot;Reset&quot;, or %1, starts a new game. It opens with the mark the last game ended on, so the next game may start with O rather than X: the mark after &quot;Next:&quot; is the one the first move writes.</source>
        <translation>Az „Újrakezdés” gomb (vagy %1) új játékot kezd. Az új játék azzal a jellel indul, amelyiknél az előző véget ért, így a következő játék O-val is kezdődhet X helyett: a „Következik:” után látható jelet írja be az első lépés.</translation>
    </message>
    <message>
        <source>When &quot;CPU starts&quot; is ticked, the computer makes the first move of every new game. Ticking or unticking it starts a new game.</source>
        <translation>Ha a „Számítógép kezd” be van jelölve, minden új játékban a számítógép lép először. A bejelölése vagy a jelölés törlése új játékot kezd.</translation>
    </message>
    <message>
        <source>The log and the computer&apos;s reasoning</source>
        <translation>A napló és a számítógép gondolatmenete</translation>
    </message>
    <message>
        <source>The box at the bottom is the computer&apos;s log: as it moves, it lists the strategies it tries, drops or plays, in its own words, and a last line &quot;Anylse:&quot; or &quot;Analyse:&quot; with the board read as a number.</source>
        <translation>Az ablak alján lévő doboz a számítógép naplója: lépés közben saját szavaival felsorolja, milyen stratégiákat próbál ki, vet el vagy játszik, az utolsó sorban pedig az „Elemzés:” után egyetlen számként adja meg a táblát.</translation>
    </message>
    <message>
        <source>The log names a cell by two digits, its row and then its column: &quot;13&quot; is row 1, column 3. Its defence lines check the rows as &quot;Strategy 1&quot; to &quot;Strategy 3&quot; and the columns as &quot;Row 1&quot; to &quot;Row 3&quot;, so &quot;Leak in Row2 found&quot; may mean row 2 or column 2; the reasoning window says which, in plain words.</source>
        <translation>A napló két számjeggyel jelöli a mezőt, előbb a sor, aztán az oszlop számával: a „13” az 1. sor, 3. oszlop. Védekezéskor a sorokat „Stratégia 1”–„Stratégia 3”, az oszlopokat „Sor 1”–„Sor 3” néven vizsgálja, így a „Rés található: Sor 2” jelentheti a 2. sort vagy a 2. oszlopot is; a gondolatmenet ablaka világos szavakkal megmondja, melyikről van szó.</translation>
    </message>
    <message>
        <source>&quot;Computer&apos;s reasoning&quot; (%1) tells the game in a window of its own, move by move: the level and the strategy of each of the computer&apos;s marks, the cells it weighed, and whether each move, yours too, kept the win or the draw, with the idea behind it: a win missed, a threat not blocked, two lines at once made or allowed, the only move that held the draw. Its last card tells how the game ended.</source>
        <translation>„A számítógép gondolatmenete” (%1) külön ablakban, lépésről lépésre mondja el a játékot: a számítógép minden jelénél a szintet és a stratégiát, a mérlegelt mezőket, és azt, hogy az egyes lépések – az Önéi is – megtartották-e a győzelmet vagy a döntetlent, a mögöttük álló gondolattal együtt: kihagyott győzelem, nem blokkolt fenyegetés, egyszerre két vonal, létrehozva vagy megengedve, az egyetlen lépés, amely megtartotta a döntetlent. Az utolsó kártya elmondja, hogyan ért véget a játék.</translation>
    </message>
    <message>
        <source>Help while you play</source>
        <translation>Segítség játék közben</translation>
    </message>
    <message>
        <source>%1 gives a hint: the focus moves to the best cell for the side to move, which is ringed until the next move, and a note at the cell names it, with what best play holds from there when it is a win or a loss.</source>
        <translation>Tipp (%1): a fókusz a soron következő fél számára legjobb mezőre kerül, amely a következő lépésig bekarikázva marad, és egy felirat a mezőnél megnevezi; ha onnan legjobb játékkal biztos a győzelem vagy a vereség, azt is közli.</translation>
    </message>
    <message>
        <source>%1 undoes: against the computer your move and its reply, between people one mark; after a new game it brings the last game back whole. %2 redoes.</source>
        <translation>Visszavonás (%1): a számítógép ellen az Ön lépését és a választ vonja vissza, két ember között egy jelet; új játék után az előző játékot egészében visszahozza. Újra (%2): újra végrehajtja a visszavont lépést.</translation>
    </message>
    <message>
        <source>&quot;Score&quot; (%1) shows the wins, draws and losses against the computer at each level, and the games between two people.</source>
        <translation>Az „Eredménytábla” (%1) szintenként mutatja a számítógép elleni győzelmeket, döntetleneket és vereségeket, valamint a két ember közötti játékokat.</translation>
    </message>
    <message>
        <source>&quot;Never lose&quot;, in the menu, has the computer play perfectly, so that it never loses: a partner to learn against. The level slider is set aside while it is on, and its games count in a row of their own in the score.</source>
        <translation>A menü „Soha nem veszít” pontja tökéletes játékra állítja a számítógépet, így az soha nem veszít: jó ellenfél a tanuláshoz. Amíg be van kapcsolva, a szintcsúszka nem számít, és ezek a játékok külön sorban szerepelnek az eredménytáblán.</translation>
    </message>
    <message>
        <source>%1 reads the whole board row by row, and %2 says the last announcement again, to a screen reader and as a note over the board.</source>
        <translation>A tábla felolvasása (%1) soronként felolvassa az egész táblát, az ismétlés (%2) pedig újra elmondja az utolsó bejelentést, a képernyőolvasónak és feliratként a tábla fölött.</translation>
    </message>
    <message>
        <source>The menu</source>
        <translation>A menü</translation>
    </message>
    <message>
        <source>Right-click anywhere in the window but the log, or press the Menu key or %1, for the window&apos;s menu: a new game, undo and redo, the hint, the computer&apos;s reasoning, the options, the score, this help and the list of keys.</source>
        <translation>Az ablak menüjéhez kattintson a jobb gombbal bárhol az ablakban, kivéve a naplót, vagy nyomja le a Menü billentyűt (illetve: %1). A menüben: új játék, visszavonás és újra, tipp, a számítógép gondolatmenete, a beállítások, az eredménytábla, ez a súgó és a billentyűk listája.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;: %2</source>
        <extracomment>A line of How to play&apos;s list of keys: %1 the keys, %2 what they do.</extracomment>
        <translation>&lt;b&gt;%1&lt;/b&gt;: %2</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Billentyűk</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Útmutató</translation>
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
        <translation>Az adott számú mező megjátszása, olvasási sorrendben</translation>
    </message>
    <message>
        <source>Keypad 1 … 9</source>
        <translation>Numerikus billentyűzet 1 … 9</translation>
    </message>
    <message>
        <source>Play the cell in the keypad&apos;s layout (7 8 9 on top)</source>
        <translation>A mező megjátszása a numerikus billentyűzet elrendezése szerint (fent 7 8 9)</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Nyílbillentyűk</translation>
    </message>
    <message>
        <source>Move between the cells</source>
        <translation>Mozgás a mezők között</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Szóköz</translation>
    </message>
    <message>
        <source>Play the cell that has the focus</source>
        <translation>A fókuszban lévő mező megjátszása</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Move through the controls</source>
        <translation>Mozgás a vezérlőelemek között</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Easy</source>
        <extracomment>Above the level slider&apos;s low end, 23 pixels wide: a word of at most five or six letters. It also names level 0, &quot;Level 0, Easy&quot;.</extracomment>
        <translation>Könnyű</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>Above the level slider&apos;s high end, 23 pixels wide: a word of at most five or six letters. It also names level 3, &quot;Level 3, Hard&quot;.</extracomment>
        <translation>Nehéz</translation>
    </message>
    <message>
        <source>Level %1, %2</source>
        <extracomment>A level at an end of the slider: %1 its number, %2 the word at that end (&quot;Easy&quot;, &quot;Hard&quot;).</extracomment>
        <translation>%1. szint (%2)</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>%1. szint</translation>
    </message>
    <message>
        <source>takes the centre, then plays along rows and columns; stronger than level 1, weaker than levels 2 and 3</source>
        <translation>elfoglalja a közepet, aztán sorok és oszlopok mentén játszik; erősebb az 1. szintnél, gyengébb a 2. és a 3. szintnél</translation>
    </message>
    <message>
        <source>takes the first free cell, reading from the top left; the weakest level</source>
        <translation>az első szabad mezőt foglalja el, a bal felső saroktól olvasva; a leggyengébb szint</translation>
    </message>
    <message>
        <source>blocks your lines, and takes a corner when it holds the centre; stronger than levels 0 and 1</source>
        <translation>blokkolja az Ön vonalait, és sarkot foglal, ha a közép már a számítógépé; erősebb a 0. és az 1. szintnél</translation>
    </message>
    <message>
        <source>completes its own lines, then blocks yours; the strongest level</source>
        <translation>kiegészíti a saját vonalait, aztán blokkolja az Önéit; a legerősebb szint</translation>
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
        <translation>Elemzés: %1</translation>
    </message>
    <message>
        <source>Anylse: %1</source>
        <extracomment>The computer&apos;s log; %1 is the board read as one number.</extracomment>
        <translation>Elemzés: %1</translation>
    </message>
    <message>
        <source>Building Field...</source>
        <translation>A tábla felmérése…</translation>
    </message>
    <message>
        <source>Perfect play</source>
        <extracomment>A line of the computer&apos;s log while &quot;Never lose&quot; is on, in place of its strategies&apos; lines.</extracomment>
        <translation>Tökéletes játék</translation>
    </message>
    <message>
        <source>Low Lewel Choice: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Alacsony szintű választás: %1-%2</translation>
    </message>
    <message>
        <source>Check &quot;Nonsenese&quot; stragety: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>A „Badarság” stratégia ellenőrzése: %1-%2</translation>
    </message>
    <message>
        <source>~ Starting Specialstragety ~</source>
        <translation>~ Különleges stratégia indítása ~</translation>
    </message>
    <message>
        <source>Specialstragety playable in %1 %2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Különleges stratégia játszható itt: %1 %2</translation>
    </message>
    <message>
        <source>Specialstragety playable in%1 3</source>
        <extracomment>%1 is the row of a cell in the third column.</extracomment>
        <translation>Különleges stratégia játszható itt: %1 3</translation>
    </message>
    <message>
        <source>~ Starting defence~</source>
        <translation>~ Védekezés indítása ~</translation>
    </message>
    <message>
        <source>Checking Strategy %1 for leaks</source>
        <extracomment>%1 is a row of the board, which the log calls a strategy.</extracomment>
        <translation>Stratégia %1: rések keresése</translation>
    </message>
    <message>
        <source>Checking Row %1 for leaks</source>
        <extracomment>%1 is a column of the board, which the log calls a row.</extracomment>
        <translation>Sor %1: rések keresése</translation>
    </message>
    <message>
        <source>Leak in Row%1 found</source>
        <extracomment>%1 is the row or the column that was checked.</extracomment>
        <translation>Rés található: Sor %1</translation>
    </message>
    <message>
        <source>Checking Strategy 11-22-33 for leaks</source>
        <translation>Stratégia 11-22-33: rések keresése</translation>
    </message>
    <message>
        <source>Leak in Stragety 11-22-33 found!</source>
        <translation>Rés található: Stratégia 11-22-33!</translation>
    </message>
    <message>
        <source>Checking Strategy 13-22-33 for leaks</source>
        <translation>Stratégia 13-22-33: rések keresése</translation>
    </message>
    <message>
        <source>Possibility to defend in: %1</source>
        <extracomment>%1 is the free cell&apos;s place in its row or column.</extracomment>
        <translation>Védekezési lehetőség itt: %1</translation>
    </message>
    <message>
        <source>Possibility to defend in: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Védekezési lehetőség itt: %1-%2</translation>
    </message>
    <message>
        <source>~ No need of defence ~</source>
        <translation>~ Nincs szükség védekezésre ~</translation>
    </message>
    <message>
        <source>~ Starting Cross strageties ~</source>
        <translation>~ Keresztstratégiák indítása ~</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 13-22-31 inizialised:</source>
        <translation>„Kereszt” stratégia 13-22-31 előkészítve:</translation>
    </message>
    <message>
        <source>Playing Stragety 13-22-31</source>
        <translation>Stratégia 13-22-31 játszása</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 13-22-31 canceled!</source>
        <translation>„Kereszt” stratégia 13-22-31 megszakítva!</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 31-13-13 inizialised:</source>
        <translation>„Kereszt” stratégia 31-13-13 előkészítve:</translation>
    </message>
    <message>
        <source>Playing Stragety 31-13-13</source>
        <translation>Stratégia 31-13-13 játszása</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 31-13-13 canceled</source>
        <translation>„Kereszt” stratégia 31-13-13 megszakítva</translation>
    </message>
    <message>
        <source>Stragety 33-11-11 inizialised:</source>
        <translation>Stratégia 33-11-11 előkészítve:</translation>
    </message>
    <message>
        <source>Playing Stragety 11-22-33</source>
        <translation>Stratégia 11-22-33 játszása</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 33-11-11 canceled</source>
        <translation>„Kereszt” stratégia 33-11-11 megszakítva</translation>
    </message>
    <message>
        <source>Stragety 11-33-33 inizialised:</source>
        <translation>Stratégia 11-33-33 előkészítve:</translation>
    </message>
    <message>
        <source>Playing Stragety 11-33-33</source>
        <translation>Stratégia 11-33-33 játszása</translation>
    </message>
    <message>
        <source>~ Cross-Stragety failed! ~</source>
        <translation>~ A keresztstratégia kudarcot vallott! ~</translation>
    </message>
    <message>
        <source>~ Starting stragety &quot;Horizontal&quot; ~</source>
        <translation>~ „Vízszintes” stratégia indítása ~</translation>
    </message>
    <message>
        <source>Playing stragety &quot;Horizontal&quot; in %1</source>
        <extracomment>%1 is a row of the board.</extracomment>
        <translation>„Vízszintes” stratégia játszása itt: %1</translation>
    </message>
    <message>
        <source>~ Stragety &quot;Horizontal&quot; failed ~</source>
        <translation>~ A „Vízszintes” stratégia kudarcot vallott ~</translation>
    </message>
    <message>
        <source>~ Begin stragety &quot;Vertical&quot; ~</source>
        <translation>~ „Függőleges” stratégia indítása ~</translation>
    </message>
    <message>
        <source>Playing Stragety &quot;Vertical&quot; in %1</source>
        <extracomment>%1 is a column of the board.</extracomment>
        <translation>„Függőleges” stratégia játszása itt: %1</translation>
    </message>
    <message>
        <source>~ Strategy &quot;Vertical&quot; failed ~</source>
        <translation>~ A „Függőleges” stratégia kudarcot vallott ~</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Fild is already occupied!</source>
        <extracomment>A click on a cell that already holds a mark.</extracomment>
        <translation>A mező már foglalt!</translation>
    </message>
    <message>
        <source>The game has ended!</source>
        <extracomment>A click on the board after the game has ended.</extracomment>
        <translation>A játék véget ért!</translation>
    </message>
    <message>
        <source>A new game will be started!</source>
        <translation>Új játék kezdődik!</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>Board</source>
        <translation>Tábla</translation>
    </message>
    <message>
        <source>Computer&apos;s log</source>
        <translation>A számítógép naplója</translation>
    </message>
    <message>
        <source>Computer&apos;s log, up and down</source>
        <translation>A számítógép naplója, fel és le</translation>
    </message>
    <message>
        <source>Computer&apos;s log, left and right</source>
        <translation>A számítógép naplója, balra és jobbra</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a free cell holds.</extracomment>
        <translation>üres</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell of the board; %3 is its mark or &quot;empty&quot;.</extracomment>
        <translation>%1. sor, %2. oszlop: %3</translation>
    </message>
    <message>
        <source>placed by the computer</source>
        <translation>a számítógép rakta</translation>
    </message>
    <message>
        <source>Winning line, %1</source>
        <translation>Nyerő vonal: %1</translation>
    </message>
    <message>
        <source>Winning line</source>
        <translation>Nyerő vonal</translation>
    </message>
    <message>
        <source>No result yet</source>
        <translation>Még nincs eredmény</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <translation>Eredmény: %1</translation>
    </message>
    <message>
        <source>Next mark: %1</source>
        <translation>Következő jel: %1</translation>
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
        <translation>Kiegészítette a saját vonalát: %1. sor</translation>
    </message>
    <message>
        <source>Completed its own line: column %1</source>
        <translation>Kiegészítette a saját vonalát: %1. oszlop</translation>
    </message>
    <message>
        <source>Completed a line at %1 and won</source>
        <translation>Kiegészített egy vonalat, és nyert (mező: %1)</translation>
    </message>
    <message>
        <source>Blocked your line in row %1 at column %2</source>
        <translation>Blokkolta az Ön sorát: %1. sor, %2. oszlop</translation>
    </message>
    <message>
        <source>Blocked your line in column %1 at row %2</source>
        <translation>Blokkolta az Ön oszlopát: %2. sor, %1. oszlop</translation>
    </message>
    <message>
        <source>Blocked your line on the diagonal from top left at %1</source>
        <translation>Blokkolta az Ön vonalát a bal felső–jobb alsó átlón: %1</translation>
    </message>
    <message>
        <source>Blocked your line on the diagonal from top right at %1</source>
        <translation>Blokkolta az Ön vonalát a jobb felső–bal alsó átlón: %1</translation>
    </message>
    <message>
        <source>Took the corner at %1: its opposite corner was free</source>
        <translation>Sarkot foglalt (%1): a szemközti sarok szabad volt</translation>
    </message>
    <message>
        <source>Took the corner at %1</source>
        <translation>Sarkot foglalt: %1</translation>
    </message>
    <message>
        <source>Took the corner at %1: it already held the opposite corner, at %2</source>
        <translation>Sarkot foglalt (%1): a szemközti sarok (%2) már az övé volt</translation>
    </message>
    <message>
        <source>Started on row %1, which was empty: %2</source>
        <translation>Üres sorban kezdett, %1. sor: %2</translation>
    </message>
    <message>
        <source>Built on its own mark in column %1: %2</source>
        <translation>Saját jelére épített, %1. oszlop: %2</translation>
    </message>
    <message>
        <source>Built on its own mark in row %1: %2</source>
        <translation>Saját jelére épített, %1. sor: %2</translation>
    </message>
    <message>
        <source>Perfect play: won at %1</source>
        <translation>Tökéletes játék: nyert (mező: %1)</translation>
    </message>
    <message>
        <source>Perfect play: kept the win</source>
        <translation>Tökéletes játék: megtartotta a győzelmet</translation>
    </message>
    <message>
        <source>Perfect play: held out as long as it could</source>
        <translation>Tökéletes játék: ameddig lehetett, kitartott</translation>
    </message>
    <message>
        <source>Perfect play: kept the draw</source>
        <translation>Tökéletes játék: megtartotta a döntetlent</translation>
    </message>
    <message>
        <source>The board was full: it placed nothing</source>
        <translation>A tábla tele volt: nem rakott jelet</translation>
    </message>
    <message>
        <source>At level 1 it takes the first free cell: %1</source>
        <translation>Az 1. szinten az első szabad mezőt foglalja el: %1</translation>
    </message>
    <message>
        <source>Took the centre: it was free</source>
        <translation>Elfoglalta a közepet: szabad volt</translation>
    </message>
    <message>
        <source>Took the first free cell, %1: nothing else applied</source>
        <translation>Elfoglalta az első szabad mezőt (%1): más nem jött szóba</translation>
    </message>
    <message>
        <source>first free cell</source>
        <translation>első szabad mező</translation>
    </message>
    <message>
        <source>completion</source>
        <translation>kiegészítés</translation>
    </message>
    <message>
        <source>defence</source>
        <translation>védekezés</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>közép</translation>
    </message>
    <message>
        <source>cross</source>
        <translation>kereszt</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>vízszintes</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>függőleges</translation>
    </message>
    <message>
        <source>last resort</source>
        <translation>végső megoldás</translation>
    </message>
    <message>
        <source>perfect play</source>
        <translation>tökéletes játék</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nincs</translation>
    </message>
    <message>
        <source>A mistake: you could have won at once at %1, completing %2</source>
        <translation>Hiba: Ön azonnal nyerhetett volna (mező: %1, vonal: %2)</translation>
    </message>
    <message>
        <source>A mistake: it could have won at once at %1, completing %2</source>
        <translation>Hiba: a számítógép azonnal nyerhetett volna (mező: %1, vonal: %2)</translation>
    </message>
    <message>
        <source>A mistake: %3 could have won at once at %1, completing %2</source>
        <translation>Hiba: %3 azonnal nyerhetett volna (mező: %1, vonal: %2)</translation>
    </message>
    <message>
        <source>A mistake: the computer threatened %1, and only %2 stopped it</source>
        <translation>Hiba: a számítógép egy vonallal fenyegetett (%1), és csak egy lépés állíthatta meg: %2</translation>
    </message>
    <message>
        <source>A mistake: you threatened %1, and only %2 stopped it</source>
        <translation>Hiba: Ön egy vonallal fenyegetett (%1), és csak egy lépés állíthatta meg: %2</translation>
    </message>
    <message>
        <source>A mistake: %3 threatened %1, and only %2 stopped it</source>
        <translation>Hiba: %3 egy vonallal fenyegetett (%1), és csak egy lépés állíthatta meg: %2</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Hiba: ezután a számítógép egyszerre két vonalat alkothatott (mező: %1; vonalak: %2 és %3), és csak az egyik blokkolható</translation>
    </message>
    <message>
        <source>A mistake: after this you could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Hiba: ezután Ön egyszerre két vonalat alkothatott (mező: %1; vonalak: %2 és %3), és csak az egyik blokkolható</translation>
    </message>
    <message>
        <source>A mistake: after this %4 could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Hiba: ezután %4 egyszerre két vonalat alkothatott (mező: %1; vonalak: %2 és %3), és csak az egyik blokkolható</translation>
    </message>
    <message>
        <source>A mistake: after this the game can only be drawn; %1 would have kept the win</source>
        <translation>Hiba: ezután már csak döntetlen lehet; ez a lépés megtartotta volna a győzelmet: %1</translation>
    </message>
    <message>
        <source>A mistake: after this you could force a win; %1 would have kept the win</source>
        <translation>Hiba: ezután Ön kikényszeríthette a győzelmet; ez a lépés megtartotta volna a győzelmet: %1</translation>
    </message>
    <message>
        <source>A mistake: after this you could force a win; %1 would have held the draw</source>
        <translation>Hiba: ezután Ön kikényszeríthette a győzelmet; ez a lépés megtartotta volna a döntetlent: %1</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could force a win; %1 would have kept the win</source>
        <translation>Hiba: ezután a számítógép kikényszeríthette a győzelmet; ez a lépés megtartotta volna a győzelmet: %1</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could force a win; %1 would have held the draw</source>
        <translation>Hiba: ezután a számítógép kikényszeríthette a győzelmet; ez a lépés megtartotta volna a döntetlent: %1</translation>
    </message>
    <message>
        <source>A mistake: after this %2 could force a win; %1 would have kept the win</source>
        <translation>Hiba: ezután %2 kikényszeríthette a győzelmet; ez a lépés megtartotta volna a győzelmet: %1</translation>
    </message>
    <message>
        <source>A mistake: after this %2 could force a win; %1 would have held the draw</source>
        <translation>Hiba: ezután %2 kikényszeríthette a győzelmet; ez a lépés megtartotta volna a döntetlent: %1</translation>
    </message>
    <message>
        <source>Completed %1 and won</source>
        <translation>Kiegészítette a vonalat (%1), és nyert</translation>
    </message>
    <message>
        <source>Made two lines at once, %1 and %2: only one can be blocked</source>
        <translation>Egyszerre két vonalat alkotott (%1 és %2): csak az egyik blokkolható</translation>
    </message>
    <message>
        <source>Set up two lines at once: once %1 is blocked at %2, a mark at %3 makes two</source>
        <translation>Egyszerre két vonalat készített elő: ha a vonalat (%1) blokkolják (mező: %2), egy jel ezen a mezőn két vonalat alkot: %3</translation>
    </message>
    <message>
        <source>Kept the win</source>
        <translation>Megtartotta a győzelmet</translation>
    </message>
    <message>
        <source>Kept the draw: the only move that did</source>
        <translation>Megtartotta a döntetlent: egyedül ez a lépés volt rá képes</translation>
    </message>
    <message>
        <source>Kept the draw</source>
        <translation>Megtartotta a döntetlent</translation>
    </message>
    <message>
        <source>The game was already lost</source>
        <translation>A játék már elveszett</translation>
    </message>
    <message>
        <source>Result: a draw, the board full and no line complete</source>
        <translation>Eredmény: döntetlen, a tábla megtelt, és egyik vonal sem teljes</translation>
    </message>
    <message>
        <source>Result: you won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Eredmény: Ön nyert (vonal: %1, utolsó mező: %2), miután egyszerre két vonalat alkotott (mező: %3)</translation>
    </message>
    <message>
        <source>Result: you won, completing %1 at %2</source>
        <translation>Eredmény: Ön nyert (vonal: %1, utolsó mező: %2)</translation>
    </message>
    <message>
        <source>Result: the computer won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Eredmény: a számítógép nyert (vonal: %1, utolsó mező: %2), miután egyszerre két vonalat alkotott (mező: %3)</translation>
    </message>
    <message>
        <source>Result: the computer won, completing %1 at %2</source>
        <translation>Eredmény: a számítógép nyert (vonal: %1, utolsó mező: %2)</translation>
    </message>
    <message>
        <source>Result: %4 won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Eredmény: %4 nyert (vonal: %1, utolsó mező: %2), miután egyszerre két vonalat alkotott (mező: %3)</translation>
    </message>
    <message>
        <source>Result: %3 won, completing %1 at %2</source>
        <translation>Eredmény: %3 nyert (vonal: %1, utolsó mező: %2)</translation>
    </message>
</context>
<context>
    <name>ReasoningWindow</name>
    <message>
        <source>Move %1: the computer played %2 in %3 at level %4, strategy: %5</source>
        <translation>%1. lépés: a számítógép %2 jelet rakott (mező: %3), szint: %4, stratégia: %5</translation>
    </message>
    <message>
        <source>Move %1: you played %2 in %3</source>
        <translation>%1. lépés: Ön %2 jelet rakott (mező: %3)</translation>
    </message>
    <message>
        <source>Move %1: %2 played in %3</source>
        <translation>%1. lépés: %2 lépett (mező: %3)</translation>
    </message>
    <message>
        <source>The game&apos;s first mistake</source>
        <translation>A játék első hibája</translation>
    </message>
    <message>
        <source>Computer&apos;s reasoning</source>
        <translation>A számítógép gondolatmenete</translation>
    </message>
    <message>
        <source>On each small board: the cell played is framed, the cells the computer weighed are shaded, and a better cell is drawn dashed.</source>
        <translation>Minden kis táblán a megjátszott mező bekeretezve, a számítógép által mérlegelt mezők árnyékolva, egy jobb mező pedig szaggatott vonallal látható.</translation>
    </message>
    <message>
        <source>&amp;Show the log&apos;s lines</source>
        <translation>A napló &amp;sorainak megjelenítése</translation>
    </message>
    <message>
        <source>Each card with the lines the computer wrote to its log for that move</source>
        <translation>Minden kártya azokkal a sorokkal, amelyeket a számítógép az adott lépésnél a naplójába írt</translation>
    </message>
    <message>
        <source>Moves of this game</source>
        <translation>A játék lépései</translation>
    </message>
    <message>
        <source>Human VS Human: the computer does not play</source>
        <translation>Két játékos: a számítógép nem játszik</translation>
    </message>
    <message>
        <source>Human VS CPU, the computer playing perfectly: Never lose</source>
        <translation>Számítógép ellen, amely tökéletesen játszik: Soha nem veszít</translation>
    </message>
    <message>
        <source>Human VS CPU, the computer at level %1</source>
        <translation>Számítógép ellen, szint: %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1. The game&apos;s first mistake</source>
        <translation>%1. A játék első hibája</translation>
    </message>
    <message>
        <source>No moves yet in this game.</source>
        <translation>Ebben a játékban még nem volt lépés.</translation>
    </message>
    <message>
        <source>No mistake so far: every move kept what the position held.</source>
        <translation>Eddig nincs hiba: minden lépés megtartotta, amit a helyzet ígért.</translation>
    </message>
    <message>
        <source>The first mistake: move %1, %2 in %3.</source>
        <translation>Az első hiba: %1. lépés, %2 (mező: %3).</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>%1 has won</source>
        <extracomment>The result, in large letters under the board; %1 is the mark &quot;X&quot; or &quot;O&quot;.</extracomment>
        <translation>%1 nyert</translation>
    </message>
    <message>
        <source>Nobody has won</source>
        <translation>Senki sem nyert</translation>
    </message>
    <message>
        <source>%1 has won!</source>
        <extracomment>The result between two people, in large letters under the board; %1 is the mark &quot;X&quot; or &quot;O&quot;.</extracomment>
        <translation>%1 nyert!</translation>
    </message>
    <message>
        <source>Nobody has won!</source>
        <translation>Senki sem nyert!</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>Against the computer</source>
        <translation>A számítógép ellen</translation>
    </message>
    <message>
        <source>Between two people</source>
        <translation>Két ember között</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A row of the score as a screen reader reads it: %1 the row (&quot;Level 3, Hard&quot;), %2 its first count (&quot;you won 1&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Eredménytábla</translation>
    </message>
    <message>
        <source>You won</source>
        <translation>Ön nyert</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Döntetlen</translation>
    </message>
    <message>
        <source>The computer won</source>
        <translation>A számítógép nyert</translation>
    </message>
    <message>
        <source>Never lose</source>
        <extracomment>The score&apos;s row of the games played while &quot;Never lose&quot; was on.</extracomment>
        <translation>Soha nem veszít</translation>
    </message>
    <message>
        <source>X won</source>
        <translation>X nyert</translation>
    </message>
    <message>
        <source>O won</source>
        <translation>O nyert</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Játszmák</translation>
    </message>
    <message>
        <source>you won %1</source>
        <extracomment>A count of the score, read aloud: &quot;you won 1&quot;.</extracomment>
        <translation>Ön %1 alkalommal nyert</translation>
    </message>
    <message>
        <source>drawn %1</source>
        <extracomment>A count of the score, read aloud: &quot;drawn 0&quot;.</extracomment>
        <translation>%1 döntetlen</translation>
    </message>
    <message>
        <source>the computer won %1</source>
        <extracomment>A count of the score, read aloud: &quot;the computer won 0&quot;.</extracomment>
        <translation>a számítógép %1 alkalommal nyert</translation>
    </message>
    <message>
        <source>X won %1</source>
        <extracomment>A count of the score, read aloud: &quot;X won 1&quot;.</extracomment>
        <translation>X %1 alkalommal nyert</translation>
    </message>
    <message>
        <source>O won %1</source>
        <extracomment>A count of the score, read aloud: &quot;O won 0&quot;.</extracomment>
        <translation>O %1 alkalommal nyert</translation>
    </message>
    <message>
        <source>&amp;Reset scores</source>
        <extracomment>The score dialog&apos;s button; &amp; marks its access letter.</extracomment>
        <translation>Eredménytábla &amp;nullázása</translation>
    </message>
    <message>
        <source>Reset scores</source>
        <translation>Eredménytábla nullázása</translation>
    </message>
    <message>
        <source>Set every count of the score back to 0? This cannot be undone.</source>
        <translation>Nullázza az eredménytábla minden számlálóját? Ez nem visszavonható.</translation>
    </message>
    <message>
        <source>The score is reset: every count is 0.</source>
        <translation>Az eredménytábla nullázva: minden számláló 0.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quoxel: the settings in %1 are not a regular file; the game starts as new and leaves it as it is</source>
        <translation>quoxel: a beállítások helye (%1) nem szabályos fájl; a játék alapállapotban indul, és változatlanul hagyja</translation>
    </message>
    <message>
        <source>quoxel: the settings in %1 are larger than the game ever writes; the game starts as new and leaves them as they are</source>
        <translation>quoxel: a beállítások (%1) nagyobbak, mint amit a játék valaha írna; a játék alapállapotban indul, és változatlanul hagyja őket</translation>
    </message>
    <message>
        <source>quoxel: cannot read the settings in %1; the game starts as new</source>
        <translation>quoxel: nem olvashatók a beállítások (%1); a játék alapállapotban indul</translation>
    </message>
    <message>
        <source>quoxel: cannot keep the settings in %1 (%2); the change is not saved</source>
        <translation>quoxel: a beállítások nem tárolhatók itt: %1 (%2); a módosítás nincs mentve</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>%1, row %2 column %3</source>
        <extracomment>A mark just written; %1 is &quot;X&quot; or &quot;O&quot;, %2 and %3 the cell&apos;s row and column.</extracomment>
        <translation>%1, %2. sor, %3. oszlop</translation>
    </message>
    <message>
        <source>Computer: %1, row %2 column %3</source>
        <extracomment>The computer&apos;s reply; %1 is &quot;X&quot; or &quot;O&quot;, %2 and %3 the cell&apos;s row and column.</extracomment>
        <translation>Számítógép: %1, %2. sor, %3. oszlop</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Döntetlen</translation>
    </message>
    <message>
        <source>The computer wins: %1</source>
        <translation>A számítógép nyert: %1</translation>
    </message>
    <message>
        <source>You win: %1</source>
        <translation>Ön nyert: %1</translation>
    </message>
    <message>
        <source>%1 wins: %2</source>
        <translation>%1 nyert: %2</translation>
    </message>
    <message>
        <source>%1 to play</source>
        <translation>%1 következik</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>üres</translation>
    </message>
    <message>
        <source>Row %1: %2, %3, %4</source>
        <translation>%1. sor: %2, %3, %4</translation>
    </message>
    <message>
        <source>Hint: %1. Played well from here, this wins</source>
        <extracomment>A hint where the side to move can force a win; %1 is the cell.</extracomment>
        <translation>Tipp: %1. Jó folytatással ez nyer</translation>
    </message>
    <message>
        <source>Hint: %1. The game is lost against best play; this holds out longest</source>
        <extracomment>A hint where best play by the other side wins whatever is played; %1 is the cell.</extracomment>
        <translation>Tipp: %1. A legjobb ellenjáték mellett a játék elveszett; ez tart ki a legtovább</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Tipp: %1</translation>
    </message>
    <message>
        <source>No hint: the game is over</source>
        <translation>Nincs tipp: a játéknak vége</translation>
    </message>
    <message>
        <source>No hint: the board is full</source>
        <translation>Nincs tipp: a tábla megtelt</translation>
    </message>
    <message>
        <source>Nothing has been said yet</source>
        <translation>Még nem hangzott el semmi</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Új játék</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <extracomment>%1 is the marks taken back: &quot;X, row 2 column 2; O, row 1 column 1&quot;.</extracomment>
        <translation>Visszavonva: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <extracomment>%1 is the marks put back: &quot;X, row 2 column 2; O, row 1 column 1&quot;.</extracomment>
        <translation>Újra végrehajtva: %1</translation>
    </message>
    <message>
        <source>%1: on</source>
        <extracomment>%1 is an option of the menu, just ticked: &quot;Never lose: on&quot;.</extracomment>
        <translation>%1: be</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>%1 is an option of the menu, just unticked: &quot;Never lose: off&quot;.</extracomment>
        <translation>%1: ki</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>%1. sor, %2. oszlop</translation>
    </message>
    <message>
        <source>diagonal from top left</source>
        <translation>bal felső–jobb alsó átló</translation>
    </message>
    <message>
        <source>diagonal from top right</source>
        <translation>jobb felső–bal alsó átló</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>%1. sor</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>%1. oszlop</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Your settings and score cannot be kept: %1. The game goes on, and tries again at each change.</source>
        <translation>A beállításai és az eredménytábla nem menthetők: %1. A játék folytatódik, és minden változáskor újra próbálkozik.</translation>
    </message>
    <message>
        <source>Your settings and score are kept again.</source>
        <translation>A beállításai és az eredménytábla mentése ismét működik.</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>Right-click or press the Menu key for the menu</source>
        <translation>A menühöz kattintson a jobb gombbal, vagy nyomja le a Menü billentyűt</translation>
    </message>
    <message>
        <source>Two people take turns at this window</source>
        <translation>Két ember felváltva játszik ennél az ablaknál</translation>
    </message>
    <message>
        <source>You play against the computer</source>
        <translation>Ön a számítógép ellen játszik</translation>
    </message>
    <message>
        <source>The computer makes the first move of every new game; a change starts a new game</source>
        <translation>Minden új játékban a számítógép lép először; a változtatás új játékot kezd</translation>
    </message>
    <message>
        <source>Start a new game; Undo brings this one back</source>
        <translation>Új játék kezdése; a Visszavonás visszahozza ezt</translation>
    </message>
    <message>
        <source>The computer&apos;s reasoning in this game, line by line</source>
        <translation>A számítógép gondolatmenete ebben a játékban, soronként</translation>
    </message>
    <message>
        <source>The mark the next move writes</source>
        <translation>A jel, amelyet a következő lépés ír be</translation>
    </message>
    <message>
        <source>The level does not apply while &quot;Never lose&quot; is on: the computer plays perfectly</source>
        <translation>A szint nem érvényes, amíg a „Soha nem veszít” be van kapcsolva: a számítógép tökéletesen játszik</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Spiel</source>
        <extracomment>The title of the group of options beside the board (the English text is German for &quot;game&quot;).</extracomment>
        <translation>Játék</translation>
    </message>
    <message>
        <source>Human VS Human</source>
        <extracomment>A radio button 121 pixels wide, its circle included.</extracomment>
        <translation>Két játékos</translation>
    </message>
    <message>
        <source>Human VS CPU</source>
        <extracomment>A radio button 97 pixels wide, its circle included.</extracomment>
        <translation>Számítógép ellen</translation>
    </message>
    <message>
        <source>CPU starts</source>
        <extracomment>A check box 89 pixels wide, its box included: the computer makes the first move of every game.</extracomment>
        <translation>Számítógép kezd</translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>Above the computer&apos;s level slider, 29 pixels wide.</extracomment>
        <translation>Szint:</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>The button that starts a new game.</extracomment>
        <translation>Újrakezdés</translation>
    </message>
    <message>
        <source>Next:</source>
        <extracomment>In large letters before the mark that is played next, 80 pixels wide: a short word.</extracomment>
        <translation>Következik:</translation>
    </message>
</context>
</TS>
