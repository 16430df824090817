<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>Actions</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Klávesové zkratky</translation>
    </message>
    <message>
        <source>About Quoxel</source>
        <translation>O aplikaci Quoxel</translation>
    </message>
    <message>
        <source>Noughts and crosses against a friend or the computer.</source>
        <translation>Piškvorky proti kamarádovi nebo počítači.</translation>
    </message>
    <message>
        <source>MIT licence. Copyright (c) 2026 The Quoxel developers.</source>
        <translation>Licence MIT. Copyright (c) 2026 Vývojáři aplikace Quoxel.</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nová hra</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Zpět</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>R&amp;ada</translation>
    </message>
    <message>
        <source>Read the &amp;board</source>
        <translation>&amp;Přečíst hrací plochu</translation>
    </message>
    <message>
        <source>Sa&amp;y that again</source>
        <translation>Zopakovat hláš&amp;ení</translation>
    </message>
    <message>
        <source>&amp;Computer&apos;s reasoning</source>
        <translation>Ú&amp;vahy počítače</translation>
    </message>
    <message>
        <source>Show the computer&apos;s &amp;last move</source>
        <translation>Ukazovat pos&amp;lední tah počítače</translation>
    </message>
    <message>
        <source>&amp;Pause before the computer replies</source>
        <translation>Pro&amp;dleva před odpovědí počítače</translation>
    </message>
    <message>
        <source>Ne&amp;ver lose</source>
        <translation>N&amp;ikdy neprohrát</translation>
    </message>
    <message>
        <source>&amp;Score</source>
        <translation>&amp;Skóre</translation>
    </message>
    <message>
        <source>Re&amp;member my settings</source>
        <translation>Pa&amp;matovat si nastavení</translation>
    </message>
    <message>
        <source>Ho&amp;w to play</source>
        <translation>&amp;Jak hrát</translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation>&amp;Klávesové zkratky</translation>
    </message>
    <message>
        <source>&amp;About Quoxel</source>
        <translation>O aplikaci &amp;Quoxel</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Ukončit</translation>
    </message>
    <message>
        <source>Open this window&apos;s menu</source>
        <translation>Otevřít nabídku tohoto okna</translation>
    </message>
    <message>
        <source>R&amp;edo</source>
        <translation>Zn&amp;ovu</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Widget style: Fusion, Windows, ...</source>
        <translation>Styl ovládacích prvků: Fusion, Windows, …</translation>
    </message>
    <message>
        <source>A Qt style sheet for the window.</source>
        <translation>Šablona stylů Qt pro okno.</translation>
    </message>
    <message>
        <source>Print how many widgets were left at exit.</source>
        <translation>Při ukončení vypsat, kolik widgetů zůstalo.</translation>
    </message>
    <message>
        <source>Noughts and crosses against a friend or the computer.</source>
        <translation>Piškvorky proti kamarádovi nebo počítači.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Neočekávaný argument „%1“.</translation>
    </message>
    <message>
        <source>quoxel: %1 Try &apos;quoxel --help&apos;.</source>
        <translation>quoxel: %1 Zkuste „quoxel --help“.</translation>
    </message>
    <message>
        <source>the platform %1 with no display (DISPLAY is not set)</source>
        <extracomment>A platform tried, put after &quot;with&quot; in &quot;quoxel: cannot open a window with %1&quot;.</extracomment>
        <translation>platformě %1 bez displeje (proměnná DISPLAY není nastavena)</translation>
    </message>
    <message>
        <source>the platform %1 on the display %2</source>
        <extracomment>A platform tried, %2 the display&apos;s name (&quot;:0&quot;, &quot;wayland-0&quot;).</extracomment>
        <translation>platformě %1 na displeji %2</translation>
    </message>
    <message>
        <source>the platform %1</source>
        <translation>platformě %1</translation>
    </message>
    <message>
        <source>%1, nor with %2</source>
        <extracomment>Two or more platforms tried: %1 those before (itself this text where three were tried), %2 the next one.</extracomment>
        <translation>%1 ani na %2</translation>
    </message>
    <message>
        <source>quoxel: cannot open a window with %1</source>
        <translation>quoxel: nelze otevřít okno na %1</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a scale factor from 0.1 to 10; ignored</source>
        <translation>quoxel: %1=%2 není faktor měřítka od 0,1 do 10; ignorováno</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a list of scale factors from 0.1 to 10; ignored</source>
        <translation>quoxel: %1=%2 není seznam faktorů měřítka od 0,1 do 10; ignorováno</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a DPI from 10 to 960; ignored</source>
        <translation>quoxel: %1=%2 není hodnota DPI od 10 do 960; ignorováno</translation>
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
        <translation>Hra</translation>
    </message>
    <message>
        <source>Two sides write X and O on the board in turn. The first to fill a row, a column or a diagonal with its mark wins; a full board without such a line is a draw, &quot;Nobody has won&quot;.</source>
        <translation>Dvě strany střídavě zapisují na hrací plochu X a O. Vyhrává ta, která jako první zaplní svou značkou řádek, sloupec nebo úhlopříčku; plná hrací plocha bez takové linie je remíza, „Nikdo nevyhrál“.</translation>
    </message>
    <message>
        <source>Click a free cell, or press its digit (1 to 9 in reading order, the keypad as it is laid out), to write the mark shown after &quot;Next:&quot;. A taken cell, or a click once the game is over, is answered by a message and changes nothing.</source>
        <translation>Klikněte na volné pole nebo stiskněte jeho číslici (1 až 9 v pořadí čtení, na numerické klávesnici podle jejího rozložení) a zapíšete značku zobrazenou za „Na tahu:“. Kliknutí na obsazené pole nebo po skončení hry vyvolá jen zprávu a nic nezmění.</translation>
    </message>
    <message>
        <source>Against the computer or a friend</source>
        <translation>Proti počítači nebo proti kamarádovi</translation>
    </message>
    <message>
        <source>&quot;Human VS CPU&quot;, the mode at start: you play against the computer, which answers each of your moves at once. &quot;Human VS Human&quot;: two people take turns at this window. The mode can change in the middle of a game; the board stays.</source>
        <translation>„Proti počítači“, režim po spuštění: hrajete proti počítači, který na každý váš tah hned odpoví. „Dva hráči“: dva lidé se u tohoto okna střídají. Režim lze změnit i uprostřed hry; hrací plocha zůstane.</translation>
    </message>
    <message>
        <source>The levels</source>
        <translation>Úrovně</translation>
    </message>
    <message>
        <source>The slider sets how the computer plays, from &quot;Easy&quot; (level 0) to &quot;Hard&quot; (level 3, the level at start):</source>
        <translation>Posuvník určuje, jak počítač hraje, od „Lehká“ (úroveň 0) po „Těžká“ (úroveň 3, úroveň po spuštění):</translation>
    </message>
    <message>
        <source>Who starts, and with which mark</source>
        <translation>Kdo začíná a jakou značkou</translation>
    </message>
    <message>
        <source>&quot;Reset&quot;, or %1, starts a new game. It opens with the mark the last game ended on, so the next game may start with O rather than X: the mark after &quot;Next:&quot; is the one the first move writes.</source>
        <translation>„Od začátku“ nebo %1 začne novou hru. Ta začíná značkou, u které skončila minulá hra, takže další hra může začít O místo X: značka za „Na tahu:“ je ta, kterou zapíše první tah.</translation>
    </message>
    <message>
        <source>When &quot;CPU starts&quot; is ticked, the computer makes the first move of every new game. Ticking or unticking it starts a new game.</source>
        <translation>Když je zaškrtnuto „Počítač začíná“, udělá počítač první tah každé nové hry. Zaškrtnutí i jeho zrušení začne novou hru.</translation>
    </message>
    <message>
        <source>The log and the computer&apos;s reasoning</source>
        <translation>Protokol a úvahy počítače</translation>
    </message>
    <message>
        <source>The box at the bottom is the computer&apos;s log: as it moves, it lists the strategies it tries, drops or plays, in its own words, and a last line &quot;Anylse:&quot; or &quot;Analyse:&quot; with the board read as a number.</source>
        <translation>Pole dole je protokol počítače: při tahu do něj vlastními slovy vypisuje strategie, které zkouší, zahazuje nebo hraje, a nakonec řádek „Analýza:“ s hrací plochou přečtenou jako číslo.</translation>
    </message>
    <message>
        <source>The log names a cell by two digits, its row and then its column: &quot;13&quot; is row 1, column 3. Its defence lines check the rows as &quot;Strategy 1&quot; to &quot;Strategy 3&quot; and the columns as &quot;Row 1&quot; to &quot;Row 3&quot;, so &quot;Leak in Row2 found&quot; may mean row 2 or column 2; the reasoning window says which, in plain words.</source>
        <translation>Protokol označuje pole dvěma číslicemi, nejprve řádek, pak sloupec: „13“ je řádek 1, sloupec 3. Při obraně kontroluje řádky jako „strategii 1“ až „strategii 3“ a sloupce jako „řadu 1“ až „řadu 3“, takže „Nalezena mezera v řadě 2“ může znamenat řádek 2 i sloupec 2; okno úvah to řekne jasnými slovy.</translation>
    </message>
    <message>
        <source>&quot;Computer&apos;s reasoning&quot; (%1) tells the game in a window of its own, move by move: the level and the strategy of each of the computer&apos;s marks, the cells it weighed, and whether each move, yours too, kept the win or the draw, with the idea behind it: a win missed, a threat not blocked, two lines at once made or allowed, the only move that held the draw. Its last card tells how the game ended.</source>
        <translation>Okno „Úvahy počítače“ (%1) popíše hru tah po tahu: úroveň a strategii každé značky počítače, pole, která zvažoval, a zda každý tah, i ten váš, udržel výhru nebo remízu, i s myšlenkou za ním: promarněná výhra, nezablokovaná hrozba, dvě linie naráz vytvořené nebo dovolené, jediný tah, který udržel remízu. Poslední karta řekne, jak hra skončila.</translation>
    </message>
    <message>
        <source>Help while you play</source>
        <translation>Pomoc během hry</translation>
    </message>
    <message>
        <source>%1 gives a hint: the focus moves to the best cell for the side to move, which is ringed until the next move, and a note at the cell names it, with what best play holds from there when it is a win or a loss.</source>
        <translation>%1 dá radu: fokus přejde na nejlepší pole pro stranu na tahu, které zůstane zakroužkované až do dalšího tahu, a popisek u pole ho pojmenuje, a pokud z něj nejlepší hra vede k výhře nebo k prohře, řekne i to.</translation>
    </message>
    <message>
        <source>%1 undoes: against the computer your move and its reply, between people one mark; after a new game it brings the last game back whole. %2 redoes.</source>
        <translation>%1 vrátí zpět: proti počítači váš tah i jeho odpověď, mezi dvěma lidmi jednu značku; po nové hře vrátí celou minulou hru. %2 vrácený tah provede znovu.</translation>
    </message>
    <message>
        <source>&quot;Score&quot; (%1) shows the wins, draws and losses against the computer at each level, and the games between two people.</source>
        <translation>„Skóre“ (%1) ukazuje výhry, remízy a prohry proti počítači na každé úrovni a hry mezi dvěma lidmi.</translation>
    </message>
    <message>
        <source>&quot;Never lose&quot;, in the menu, has the computer play perfectly, so that it never loses: a partner to learn against. The level slider is set aside while it is on, and its games count in a row of their own in the score.</source>
        <translation>„Nikdy neprohrát“ v nabídce nechá počítač hrát dokonale, takže nikdy neprohraje: soupeř, se kterým se můžete učit. Dokud je zapnuto, posuvník úrovně se nepoužije a takové hry se ve skóre počítají ve vlastním řádku.</translation>
    </message>
    <message>
        <source>%1 reads the whole board row by row, and %2 says the last announcement again, to a screen reader and as a note over the board.</source>
        <translation>%1 přečte celou hrací plochu řádek po řádku a %2 zopakuje poslední hlášení, pro čtečku obrazovky i jako popisek nad hrací plochou.</translation>
    </message>
    <message>
        <source>The menu</source>
        <translation>Nabídka</translation>
    </message>
    <message>
        <source>Right-click anywhere in the window but the log, or press the Menu key or %1, for the window&apos;s menu: a new game, undo and redo, the hint, the computer&apos;s reasoning, the options, the score, this help and the list of keys.</source>
        <translation>Klikněte pravým tlačítkem kamkoli do okna kromě protokolu nebo stiskněte klávesu Menu či %1 a otevře se nabídka okna: nová hra, zpět a znovu, rada, úvahy počítače, volby, skóre, tato nápověda a seznam kláves.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;: %2</source>
        <extracomment>A line of How to play&apos;s list of keys: %1 the keys, %2 what they do.</extracomment>
        <translation>&lt;b&gt;%1&lt;/b&gt;: %2</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klávesy</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Jak hrát</translation>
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
        <translation>Zahrát pole s tímto číslem v pořadí čtení</translation>
    </message>
    <message>
        <source>Keypad 1 … 9</source>
        <translation>Numerická klávesnice 1 … 9</translation>
    </message>
    <message>
        <source>Play the cell in the keypad&apos;s layout (7 8 9 on top)</source>
        <translation>Zahrát pole podle rozložení numerické klávesnice (7 8 9 nahoře)</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Šipky</translation>
    </message>
    <message>
        <source>Move between the cells</source>
        <translation>Přechod mezi poli</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Mezerník</translation>
    </message>
    <message>
        <source>Play the cell that has the focus</source>
        <translation>Zahrát pole, které má fokus</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Move through the controls</source>
        <translation>Přechod mezi ovládacími prvky</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Easy</source>
        <extracomment>Above the level slider&apos;s low end, 23 pixels wide: a word of at most five or six letters. It also names level 0, &quot;Level 0, Easy&quot;.</extracomment>
        <translation>Lehká</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>Above the level slider&apos;s high end, 23 pixels wide: a word of at most five or six letters. It also names level 3, &quot;Level 3, Hard&quot;.</extracomment>
        <translation>Těžká</translation>
    </message>
    <message>
        <source>Level %1, %2</source>
        <extracomment>A level at an end of the slider: %1 its number, %2 the word at that end (&quot;Easy&quot;, &quot;Hard&quot;).</extracomment>
        <translation>Úroveň %1 (%2)</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Úroveň %1</translation>
    </message>
    <message>
        <source>takes the centre, then plays along rows and columns; stronger than level 1, weaker than levels 2 and 3</source>
        <translation>zabere střed, pak hraje po řádcích a sloupcích; silnější než úroveň 1, slabší než úrovně 2 a 3</translation>
    </message>
    <message>
        <source>takes the first free cell, reading from the top left; the weakest level</source>
        <translation>zabere první volné pole, počítáno zleva shora; nejslabší úroveň</translation>
    </message>
    <message>
        <source>blocks your lines, and takes a corner when it holds the centre; stronger than levels 0 and 1</source>
        <translation>blokuje vaše linie a zabere roh, když drží střed; silnější než úrovně 0 a 1</translation>
    </message>
    <message>
        <source>completes its own lines, then blocks yours; the strongest level</source>
        <translation>dokončuje své linie, pak blokuje vaše; nejsilnější úroveň</translation>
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
        <translation>Analýza: %1</translation>
    </message>
    <message>
        <source>Anylse: %1</source>
        <extracomment>The computer&apos;s log; %1 is the board read as one number.</extracomment>
        <translation>Analýza: %1</translation>
    </message>
    <message>
        <source>Building Field...</source>
        <translation>Sestavuji hrací plochu…</translation>
    </message>
    <message>
        <source>Perfect play</source>
        <extracomment>A line of the computer&apos;s log while &quot;Never lose&quot; is on, in place of its strategies&apos; lines.</extracomment>
        <translation>Dokonalá hra</translation>
    </message>
    <message>
        <source>Low Lewel Choice: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Volba nízké úrovně: %1-%2</translation>
    </message>
    <message>
        <source>Check &quot;Nonsenese&quot; stragety: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Zkouším strategii „Nesmysl“: %1-%2</translation>
    </message>
    <message>
        <source>~ Starting Specialstragety ~</source>
        <translation>~ Spouštím speciální strategii ~</translation>
    </message>
    <message>
        <source>Specialstragety playable in %1 %2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Speciální strategie možná na poli %1 %2</translation>
    </message>
    <message>
        <source>Specialstragety playable in%1 3</source>
        <extracomment>%1 is the row of a cell in the third column.</extracomment>
        <translation>Speciální strategie možná na poli %1 3</translation>
    </message>
    <message>
        <source>~ Starting defence~</source>
        <translation>~ Spouštím obranu ~</translation>
    </message>
    <message>
        <source>Checking Strategy %1 for leaks</source>
        <extracomment>%1 is a row of the board, which the log calls a strategy.</extracomment>
        <translation>Hledám mezery ve strategii %1</translation>
    </message>
    <message>
        <source>Checking Row %1 for leaks</source>
        <extracomment>%1 is a column of the board, which the log calls a row.</extracomment>
        <translation>Hledám mezery v řadě %1</translation>
    </message>
    <message>
        <source>Leak in Row%1 found</source>
        <extracomment>%1 is the row or the column that was checked.</extracomment>
        <translation>Nalezena mezera v řadě %1</translation>
    </message>
    <message>
        <source>Checking Strategy 11-22-33 for leaks</source>
        <translation>Hledám mezery ve strategii 11-22-33</translation>
    </message>
    <message>
        <source>Leak in Stragety 11-22-33 found!</source>
        <translation>Nalezena mezera ve strategii 11-22-33!</translation>
    </message>
    <message>
        <source>Checking Strategy 13-22-33 for leaks</source>
        <translation>Hledám mezery ve strategii 13-22-33</translation>
    </message>
    <message>
        <source>Possibility to defend in: %1</source>
        <extracomment>%1 is the free cell&apos;s place in its row or column.</extracomment>
        <translation>Možnost bránit na: %1</translation>
    </message>
    <message>
        <source>Possibility to defend in: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Možnost bránit na: %1-%2</translation>
    </message>
    <message>
        <source>~ No need of defence ~</source>
        <translation>~ Obrana není potřeba ~</translation>
    </message>
    <message>
        <source>~ Starting Cross strageties ~</source>
        <translation>~ Spouštím strategie „Kříž“ ~</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 13-22-31 inizialised:</source>
        <translation>Strategie „Kříž“ 13-22-31 připravena:</translation>
    </message>
    <message>
        <source>Playing Stragety 13-22-31</source>
        <translation>Hraji strategii 13-22-31</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 13-22-31 canceled!</source>
        <translation>Strategie „Kříž“ 13-22-31 zrušena!</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 31-13-13 inizialised:</source>
        <translation>Strategie „Kříž“ 31-13-13 připravena:</translation>
    </message>
    <message>
        <source>Playing Stragety 31-13-13</source>
        <translation>Hraji strategii 31-13-13</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 31-13-13 canceled</source>
        <translation>Strategie „Kříž“ 31-13-13 zrušena</translation>
    </message>
    <message>
        <source>Stragety 33-11-11 inizialised:</source>
        <translation>Strategie 33-11-11 připravena:</translation>
    </message>
    <message>
        <source>Playing Stragety 11-22-33</source>
        <translation>Hraji strategii 11-22-33</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 33-11-11 canceled</source>
        <translation>Strategie „Kříž“ 33-11-11 zrušena</translation>
    </message>
    <message>
        <source>Stragety 11-33-33 inizialised:</source>
        <translation>Strategie 11-33-33 připravena:</translation>
    </message>
    <message>
        <source>Playing Stragety 11-33-33</source>
        <translation>Hraji strategii 11-33-33</translation>
    </message>
    <message>
        <source>~ Cross-Stragety failed! ~</source>
        <translation>~ Strategie „Kříž“ selhala! ~</translation>
    </message>
    <message>
        <source>~ Starting stragety &quot;Horizontal&quot; ~</source>
        <translation>~ Spouštím strategii „Vodorovně“ ~</translation>
    </message>
    <message>
        <source>Playing stragety &quot;Horizontal&quot; in %1</source>
        <extracomment>%1 is a row of the board.</extracomment>
        <translation>Hraji strategii „Vodorovně“ v řádku %1</translation>
    </message>
    <message>
        <source>~ Stragety &quot;Horizontal&quot; failed ~</source>
        <translation>~ Strategie „Vodorovně“ selhala ~</translation>
    </message>
    <message>
        <source>~ Begin stragety &quot;Vertical&quot; ~</source>
        <translation>~ Začínám strategii „Svisle“ ~</translation>
    </message>
    <message>
        <source>Playing Stragety &quot;Vertical&quot; in %1</source>
        <extracomment>%1 is a column of the board.</extracomment>
        <translation>Hraji strategii „Svisle“ ve sloupci %1</translation>
    </message>
    <message>
        <source>~ Strategy &quot;Vertical&quot; failed ~</source>
        <translation>~ Strategie „Svisle“ selhala ~</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Fild is already occupied!</source>
        <extracomment>A click on a cell that already holds a mark.</extracomment>
        <translation>Pole je už obsazené!</translation>
    </message>
    <message>
        <source>The game has ended!</source>
        <extracomment>A click on the board after the game has ended.</extracomment>
        <translation>Hra skončila!</translation>
    </message>
    <message>
        <source>A new game will be started!</source>
        <translation>Začne nová hra!</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>Board</source>
        <translation>Hrací plocha</translation>
    </message>
    <message>
        <source>Computer&apos;s log</source>
        <translation>Protokol počítače</translation>
    </message>
    <message>
        <source>Computer&apos;s log, up and down</source>
        <translation>Protokol počítače, nahoru a dolů</translation>
    </message>
    <message>
        <source>Computer&apos;s log, left and right</source>
        <translation>Protokol počítače, doleva a doprava</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a free cell holds.</extracomment>
        <translation>prázdné</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell of the board; %3 is its mark or &quot;empty&quot;.</extracomment>
        <translation>Řádek %1, sloupec %2: %3</translation>
    </message>
    <message>
        <source>placed by the computer</source>
        <translation>tah počítače</translation>
    </message>
    <message>
        <source>Winning line, %1</source>
        <translation>Vítězná linie, %1</translation>
    </message>
    <message>
        <source>Winning line</source>
        <translation>Vítězná linie</translation>
    </message>
    <message>
        <source>No result yet</source>
        <translation>Zatím bez výsledku</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <translation>Výsledek: %1</translation>
    </message>
    <message>
        <source>Next mark: %1</source>
        <translation>Další značka: %1</translation>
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
        <translation>Dokončil vlastní linii: řádek %1</translation>
    </message>
    <message>
        <source>Completed its own line: column %1</source>
        <translation>Dokončil vlastní linii: sloupec %1</translation>
    </message>
    <message>
        <source>Completed a line at %1 and won</source>
        <translation>Dokončil linii tahem na %1 a vyhrál</translation>
    </message>
    <message>
        <source>Blocked your line in row %1 at column %2</source>
        <translation>Zablokoval vaši linii v řádku %1, ve sloupci %2</translation>
    </message>
    <message>
        <source>Blocked your line in column %1 at row %2</source>
        <translation>Zablokoval vaši linii ve sloupci %1, v řádku %2</translation>
    </message>
    <message>
        <source>Blocked your line on the diagonal from top left at %1</source>
        <translation>Zablokoval vaši linii na úhlopříčce z levého horního rohu tahem na %1</translation>
    </message>
    <message>
        <source>Blocked your line on the diagonal from top right at %1</source>
        <translation>Zablokoval vaši linii na úhlopříčce z pravého horního rohu tahem na %1</translation>
    </message>
    <message>
        <source>Took the corner at %1: its opposite corner was free</source>
        <translation>Obsadil roh (%1): protější roh byl volný</translation>
    </message>
    <message>
        <source>Took the corner at %1</source>
        <translation>Obsadil roh (%1)</translation>
    </message>
    <message>
        <source>Took the corner at %1: it already held the opposite corner, at %2</source>
        <translation>Obsadil roh (%1): protější roh (%2) už měl</translation>
    </message>
    <message>
        <source>Started on row %1, which was empty: %2</source>
        <translation>Začal v řádku %1, který byl prázdný: %2</translation>
    </message>
    <message>
        <source>Built on its own mark in column %1: %2</source>
        <translation>Navázal na vlastní značku ve sloupci %1: %2</translation>
    </message>
    <message>
        <source>Built on its own mark in row %1: %2</source>
        <translation>Navázal na vlastní značku v řádku %1: %2</translation>
    </message>
    <message>
        <source>Perfect play: won at %1</source>
        <translation>Dokonalá hra: vyhrál tahem na %1</translation>
    </message>
    <message>
        <source>Perfect play: kept the win</source>
        <translation>Dokonalá hra: výhra udržena</translation>
    </message>
    <message>
        <source>Perfect play: held out as long as it could</source>
        <translation>Dokonalá hra: bránil se co nejdéle</translation>
    </message>
    <message>
        <source>Perfect play: kept the draw</source>
        <translation>Dokonalá hra: remíza udržena</translation>
    </message>
    <message>
        <source>The board was full: it placed nothing</source>
        <translation>Hrací plocha byla plná: nic nezahrál</translation>
    </message>
    <message>
        <source>At level 1 it takes the first free cell: %1</source>
        <translation>Na úrovni 1 bere první volné pole: %1</translation>
    </message>
    <message>
        <source>Took the centre: it was free</source>
        <translation>Obsadil střed: byl volný</translation>
    </message>
    <message>
        <source>Took the first free cell, %1: nothing else applied</source>
        <translation>Obsadil první volné pole (%1): nic jiného nepřicházelo v úvahu</translation>
    </message>
    <message>
        <source>first free cell</source>
        <translation>první volné pole</translation>
    </message>
    <message>
        <source>completion</source>
        <translation>dokončení</translation>
    </message>
    <message>
        <source>defence</source>
        <translation>obrana</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>střed</translation>
    </message>
    <message>
        <source>cross</source>
        <translation>kříž</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>vodorovně</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>svisle</translation>
    </message>
    <message>
        <source>last resort</source>
        <translation>poslední možnost</translation>
    </message>
    <message>
        <source>perfect play</source>
        <translation>dokonalá hra</translation>
    </message>
    <message>
        <source>none</source>
        <translation>žádná</translation>
    </message>
    <message>
        <source>A mistake: you could have won at once at %1, completing %2</source>
        <translation>Chyba: mohli jste hned vyhrát tahem na %1 a dokončit linii (%2)</translation>
    </message>
    <message>
        <source>A mistake: it could have won at once at %1, completing %2</source>
        <translation>Chyba: mohl hned vyhrát tahem na %1 a dokončit linii (%2)</translation>
    </message>
    <message>
        <source>A mistake: %3 could have won at once at %1, completing %2</source>
        <translation>Chyba: hráč %3 mohl hned vyhrát tahem na %1 a dokončit linii (%2)</translation>
    </message>
    <message>
        <source>A mistake: the computer threatened %1, and only %2 stopped it</source>
        <translation>Chyba: počítač hrozil linií (%1) a zastavit ho mohl jen tah na %2</translation>
    </message>
    <message>
        <source>A mistake: you threatened %1, and only %2 stopped it</source>
        <translation>Chyba: hrozili jste linií (%1) a zastavit vás mohl jen tah na %2</translation>
    </message>
    <message>
        <source>A mistake: %3 threatened %1, and only %2 stopped it</source>
        <translation>Chyba: hráč %3 hrozil linií (%1) a zastavit ho mohl jen tah na %2</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Chyba: po tomto tahu mohl počítač tahem na %1 vytvořit dvě linie naráz (%2 a %3) a zablokovat lze jen jednu</translation>
    </message>
    <message>
        <source>A mistake: after this you could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Chyba: po tomto tahu jste mohli tahem na %1 vytvořit dvě linie naráz (%2 a %3) a zablokovat lze jen jednu</translation>
    </message>
    <message>
        <source>A mistake: after this %4 could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Chyba: po tomto tahu mohl hráč %4 tahem na %1 vytvořit dvě linie naráz (%2 a %3) a zablokovat lze jen jednu</translation>
    </message>
    <message>
        <source>A mistake: after this the game can only be drawn; %1 would have kept the win</source>
        <translation>Chyba: po tomto tahu je možná už jen remíza; tah na %1 by udržel výhru</translation>
    </message>
    <message>
        <source>A mistake: after this you could force a win; %1 would have kept the win</source>
        <translation>Chyba: po tomto tahu jste mohli vynutit výhru; tah na %1 by udržel výhru</translation>
    </message>
    <message>
        <source>A mistake: after this you could force a win; %1 would have held the draw</source>
        <translation>Chyba: po tomto tahu jste mohli vynutit výhru; tah na %1 by udržel remízu</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could force a win; %1 would have kept the win</source>
        <translation>Chyba: po tomto tahu mohl počítač vynutit výhru; tah na %1 by udržel výhru</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could force a win; %1 would have held the draw</source>
        <translation>Chyba: po tomto tahu mohl počítač vynutit výhru; tah na %1 by udržel remízu</translation>
    </message>
    <message>
        <source>A mistake: after this %2 could force a win; %1 would have kept the win</source>
        <translation>Chyba: po tomto tahu mohl hráč %2 vynutit výhru; tah na %1 by udržel výhru</translation>
    </message>
    <message>
        <source>A mistake: after this %2 could force a win; %1 would have held the draw</source>
        <translation>Chyba: po tomto tahu mohl hráč %2 vynutit výhru; tah na %1 by udržel remízu</translation>
    </message>
    <message>
        <source>Completed %1 and won</source>
        <translation>Výhra dokončením linie (%1)</translation>
    </message>
    <message>
        <source>Made two lines at once, %1 and %2: only one can be blocked</source>
        <translation>Dvě linie naráz (%1 a %2): zablokovat lze jen jednu</translation>
    </message>
    <message>
        <source>Set up two lines at once: once %1 is blocked at %2, a mark at %3 makes two</source>
        <translation>Připraveny dvě linie naráz: jakmile se %1 zablokuje tahem na %2, tah na %3 vytvoří dvě</translation>
    </message>
    <message>
        <source>Kept the win</source>
        <translation>Výhra udržena</translation>
    </message>
    <message>
        <source>Kept the draw: the only move that did</source>
        <translation>Remíza udržena: jediný tah, který to dokázal</translation>
    </message>
    <message>
        <source>Kept the draw</source>
        <translation>Remíza udržena</translation>
    </message>
    <message>
        <source>The game was already lost</source>
        <translation>Hra už byla prohraná</translation>
    </message>
    <message>
        <source>Result: a draw, the board full and no line complete</source>
        <translation>Výsledek: remíza, hrací plocha je plná a žádná linie není dokončená</translation>
    </message>
    <message>
        <source>Result: you won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Výsledek: vyhráli jste dokončením linie (%1) tahem na %2 poté, co jste tahem na %3 vytvořili dvě linie naráz</translation>
    </message>
    <message>
        <source>Result: you won, completing %1 at %2</source>
        <translation>Výsledek: vyhráli jste dokončením linie (%1) tahem na %2</translation>
    </message>
    <message>
        <source>Result: the computer won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Výsledek: vyhrál počítač dokončením linie (%1) tahem na %2 poté, co tahem na %3 vytvořil dvě linie naráz</translation>
    </message>
    <message>
        <source>Result: the computer won, completing %1 at %2</source>
        <translation>Výsledek: vyhrál počítač dokončením linie (%1) tahem na %2</translation>
    </message>
    <message>
        <source>Result: %4 won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Výsledek: vyhrál hráč %4 dokončením linie (%1) tahem na %2 poté, co tahem na %3 vytvořil dvě linie naráz</translation>
    </message>
    <message>
        <source>Result: %3 won, completing %1 at %2</source>
        <translation>Výsledek: vyhrál hráč %3 dokončením linie (%1) tahem na %2</translation>
    </message>
</context>
<context>
    <name>ReasoningWindow</name>
    <message>
        <source>Move %1: the computer played %2 in %3 at level %4, strategy: %5</source>
        <translation>Tah %1: počítač zahrál %2 na %3 na úrovni %4, strategie: %5</translation>
    </message>
    <message>
        <source>Move %1: you played %2 in %3</source>
        <translation>Tah %1: zahráli jste %2 na %3</translation>
    </message>
    <message>
        <source>Move %1: %2 played in %3</source>
        <translation>Tah %1: hráč %2 zahrál na %3</translation>
    </message>
    <message>
        <source>The game&apos;s first mistake</source>
        <translation>První chyba hry</translation>
    </message>
    <message>
        <source>Computer&apos;s reasoning</source>
        <translation>Úvahy počítače</translation>
    </message>
    <message>
        <source>On each small board: the cell played is framed, the cells the computer weighed are shaded, and a better cell is drawn dashed.</source>
        <translation>Na každé malé hrací ploše je zahrané pole orámované, pole, která počítač zvažoval, jsou vystínovaná a lepší pole je nakreslené přerušovaně.</translation>
    </message>
    <message>
        <source>&amp;Show the log&apos;s lines</source>
        <translation>&amp;Zobrazit řádky protokolu</translation>
    </message>
    <message>
        <source>Each card with the lines the computer wrote to its log for that move</source>
        <translation>Každá karta s řádky, které počítač při tomto tahu zapsal do protokolu</translation>
    </message>
    <message>
        <source>Moves of this game</source>
        <translation>Tahy této hry</translation>
    </message>
    <message>
        <source>Human VS Human: the computer does not play</source>
        <translation>Dva hráči: počítač nehraje</translation>
    </message>
    <message>
        <source>Human VS CPU, the computer playing perfectly: Never lose</source>
        <translation>Proti počítači, počítač hraje dokonale: Nikdy neprohrát</translation>
    </message>
    <message>
        <source>Human VS CPU, the computer at level %1</source>
        <translation>Proti počítači na úrovni %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1. The game&apos;s first mistake</source>
        <translation>%1. První chyba hry</translation>
    </message>
    <message>
        <source>No moves yet in this game.</source>
        <translation>V této hře zatím nepadl žádný tah.</translation>
    </message>
    <message>
        <source>No mistake so far: every move kept what the position held.</source>
        <translation>Zatím bez chyby: každý tah udržel, co pozice nabízela.</translation>
    </message>
    <message>
        <source>The first mistake: move %1, %2 in %3.</source>
        <translation>První chyba: tah %1, %2 na %3.</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>%1 has won</source>
        <extracomment>The result, in large letters under the board; %1 is the mark &quot;X&quot; or &quot;O&quot;.</extracomment>
        <translation>Vyhrál %1</translation>
    </message>
    <message>
        <source>Nobody has won</source>
        <translation>Nikdo nevyhrál</translation>
    </message>
    <message>
        <source>%1 has won!</source>
        <extracomment>The result between two people, in large letters under the board; %1 is the mark &quot;X&quot; or &quot;O&quot;.</extracomment>
        <translation>Vyhrál %1!</translation>
    </message>
    <message>
        <source>Nobody has won!</source>
        <translation>Nikdo nevyhrál!</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>Against the computer</source>
        <translation>Proti počítači</translation>
    </message>
    <message>
        <source>Between two people</source>
        <translation>Mezi dvěma lidmi</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A row of the score as a screen reader reads it: %1 the row (&quot;Level 3, Hard&quot;), %2 its first count (&quot;you won 1&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Skóre</translation>
    </message>
    <message>
        <source>You won</source>
        <translation>Vaše výhry</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Remízy</translation>
    </message>
    <message>
        <source>The computer won</source>
        <translation>Výhry počítače</translation>
    </message>
    <message>
        <source>Never lose</source>
        <extracomment>The score&apos;s row of the games played while &quot;Never lose&quot; was on.</extracomment>
        <translation>Nikdy neprohrát</translation>
    </message>
    <message>
        <source>X won</source>
        <translation>Výhry X</translation>
    </message>
    <message>
        <source>O won</source>
        <translation>Výhry O</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Hry</translation>
    </message>
    <message>
        <source>you won %1</source>
        <extracomment>A count of the score, read aloud: &quot;you won 1&quot;.</extracomment>
        <translation>vaše výhry %1</translation>
    </message>
    <message>
        <source>drawn %1</source>
        <extracomment>A count of the score, read aloud: &quot;drawn 0&quot;.</extracomment>
        <translation>remízy %1</translation>
    </message>
    <message>
        <source>the computer won %1</source>
        <extracomment>A count of the score, read aloud: &quot;the computer won 0&quot;.</extracomment>
        <translation>výhry počítače %1</translation>
    </message>
    <message>
        <source>X won %1</source>
        <extracomment>A count of the score, read aloud: &quot;X won 1&quot;.</extracomment>
        <translation>výhry X %1</translation>
    </message>
    <message>
        <source>O won %1</source>
        <extracomment>A count of the score, read aloud: &quot;O won 0&quot;.</extracomment>
        <translation>výhry O %1</translation>
    </message>
    <message>
        <source>&amp;Reset scores</source>
        <extracomment>The score dialog&apos;s button; &amp; marks its access letter.</extracomment>
        <translation>&amp;Vynulovat skóre</translation>
    </message>
    <message>
        <source>Reset scores</source>
        <translation>Vynulovat skóre</translation>
    </message>
    <message>
        <source>Set every count of the score back to 0? This cannot be undone.</source>
        <translation>Vynulovat všechny hodnoty skóre? Tuto akci nelze vrátit zpět.</translation>
    </message>
    <message>
        <source>The score is reset: every count is 0.</source>
        <translation>Skóre je vynulováno: všechny hodnoty jsou 0.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quoxel: the settings in %1 are not a regular file; the game starts as new and leaves it as it is</source>
        <translation>quoxel: nastavení v %1 není běžný soubor; hra začne jako při prvním spuštění a ponechá ho beze změny</translation>
    </message>
    <message>
        <source>quoxel: the settings in %1 are larger than the game ever writes; the game starts as new and leaves them as they are</source>
        <translation>quoxel: nastavení v %1 je větší, než jaké hra kdy zapisuje; hra začne jako při prvním spuštění a ponechá ho beze změny</translation>
    </message>
    <message>
        <source>quoxel: cannot read the settings in %1; the game starts as new</source>
        <translation>quoxel: nastavení v %1 nelze přečíst; hra začne jako při prvním spuštění</translation>
    </message>
    <message>
        <source>quoxel: cannot keep the settings in %1 (%2); the change is not saved</source>
        <translation>quoxel: nastavení nelze uložit do %1 (%2); změna není uložena</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>%1, row %2 column %3</source>
        <extracomment>A mark just written; %1 is &quot;X&quot; or &quot;O&quot;, %2 and %3 the cell&apos;s row and column.</extracomment>
        <translation>%1, řádek %2, sloupec %3</translation>
    </message>
    <message>
        <source>Computer: %1, row %2 column %3</source>
        <extracomment>The computer&apos;s reply; %1 is &quot;X&quot; or &quot;O&quot;, %2 and %3 the cell&apos;s row and column.</extracomment>
        <translation>Počítač: %1, řádek %2, sloupec %3</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Remíza</translation>
    </message>
    <message>
        <source>The computer wins: %1</source>
        <translation>Vyhrál počítač: %1</translation>
    </message>
    <message>
        <source>You win: %1</source>
        <translation>Vyhráli jste: %1</translation>
    </message>
    <message>
        <source>%1 wins: %2</source>
        <translation>Vyhrál %1: %2</translation>
    </message>
    <message>
        <source>%1 to play</source>
        <translation>Na tahu je %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>prázdné</translation>
    </message>
    <message>
        <source>Row %1: %2, %3, %4</source>
        <translation>Řádek %1: %2, %3, %4</translation>
    </message>
    <message>
        <source>Hint: %1. Played well from here, this wins</source>
        <extracomment>A hint where the side to move can force a win; %1 is the cell.</extracomment>
        <translation>Rada: %1. Při dobré hře odsud tento tah vyhrává</translation>
    </message>
    <message>
        <source>Hint: %1. The game is lost against best play; this holds out longest</source>
        <extracomment>A hint where best play by the other side wins whatever is played; %1 is the cell.</extracomment>
        <translation>Rada: %1. Proti nejlepší hře je hra prohraná; tento tah vydrží nejdéle</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Rada: %1</translation>
    </message>
    <message>
        <source>No hint: the game is over</source>
        <translation>Žádná rada: hra skončila</translation>
    </message>
    <message>
        <source>No hint: the board is full</source>
        <translation>Žádná rada: hrací plocha je plná</translation>
    </message>
    <message>
        <source>Nothing has been said yet</source>
        <translation>Zatím nebylo nic řečeno</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nová hra</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <extracomment>%1 is the marks taken back: &quot;X, row 2 column 2; O, row 1 column 1&quot;.</extracomment>
        <translation>Vráceno zpět: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <extracomment>%1 is the marks put back: &quot;X, row 2 column 2; O, row 1 column 1&quot;.</extracomment>
        <translation>Znovu provedeno: %1</translation>
    </message>
    <message>
        <source>%1: on</source>
        <extracomment>%1 is an option of the menu, just ticked: &quot;Never lose: on&quot;.</extracomment>
        <translation>%1: zapnuto</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>%1 is an option of the menu, just unticked: &quot;Never lose: off&quot;.</extracomment>
        <translation>%1: vypnuto</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>řádek %1, sloupec %2</translation>
    </message>
    <message>
        <source>diagonal from top left</source>
        <translation>úhlopříčka z levého horního rohu</translation>
    </message>
    <message>
        <source>diagonal from top right</source>
        <translation>úhlopříčka z pravého horního rohu</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>řádek %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>sloupec %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Your settings and score cannot be kept: %1. The game goes on, and tries again at each change.</source>
        <translation>Vaše nastavení a skóre nelze uložit: %1. Hra pokračuje a při každé změně to zkusí opět.</translation>
    </message>
    <message>
        <source>Your settings and score are kept again.</source>
        <translation>Vaše nastavení a skóre se opět ukládají.</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>Right-click or press the Menu key for the menu</source>
        <translation>Nabídku otevřete kliknutím pravým tlačítkem nebo klávesou Menu</translation>
    </message>
    <message>
        <source>Two people take turns at this window</source>
        <translation>Dva lidé se u tohoto okna střídají</translation>
    </message>
    <message>
        <source>You play against the computer</source>
        <translation>Hrajete proti počítači</translation>
    </message>
    <message>
        <source>The computer makes the first move of every new game; a change starts a new game</source>
        <translation>Počítač udělá první tah každé nové hry; změna začne novou hru</translation>
    </message>
    <message>
        <source>Start a new game; Undo brings this one back</source>
        <translation>Začít novou hru; „Zpět“ tuto hru vrátí</translation>
    </message>
    <message>
        <source>The computer&apos;s reasoning in this game, line by line</source>
        <translation>Úvahy počítače v této hře, řádek po řádku</translation>
    </message>
    <message>
        <source>The mark the next move writes</source>
        <translation>Značka, kterou zapíše další tah</translation>
    </message>
    <message>
        <source>The level does not apply while &quot;Never lose&quot; is on: the computer plays perfectly</source>
        <translation>Úroveň se neuplatní, když je zapnuto „Nikdy neprohrát“: počítač hraje dokonale</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Spiel</source>
        <extracomment>The title of the group of options beside the board (the English text is German for &quot;game&quot;).</extracomment>
        <translation>Hra</translation>
    </message>
    <message>
        <source>Human VS Human</source>
        <extracomment>A radio button 121 pixels wide, its circle included.</extracomment>
        <translation>Dva hráči</translation>
    </message>
    <message>
        <source>Human VS CPU</source>
        <extracomment>A radio button 97 pixels wide, its circle included.</extracomment>
        <translation>Proti počítači</translation>
    </message>
    <message>
        <source>CPU starts</source>
        <extracomment>A check box 89 pixels wide, its box included: the computer makes the first move of every game.</extracomment>
        <translation>Počítač začíná</translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>Above the computer&apos;s level slider, 29 pixels wide.</extracomment>
        <translation>Úroveň:</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>The button that starts a new game.</extracomment>
        <translation>Od začátku</translation>
    </message>
    <message>
        <source>Next:</source>
        <extracomment>In large letters before the mark that is played next, 80 pixels wide: a short word.</extracomment>
        <translation>Na tahu:</translation>
    </message>
</context>
</TS>
