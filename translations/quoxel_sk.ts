<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk" sourcelanguage="en">
<context>
    <name>Actions</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Klávesové skratky</translation>
    </message>
    <message>
        <source>About Quoxel</source>
        <translation>O aplikácii Quoxel</translation>
    </message>
    <message>
        <source>Noughts and crosses against a friend or the computer.</source>
        <translation>Piškvorky proti kamarátovi alebo počítaču.</translation>
    </message>
    <message>
        <source>MIT licence. Copyright (c) 2026 The Quoxel developers.</source>
        <translation>Licencia MIT. Copyright (c) 2026 Vývojári aplikácie Quoxel.</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nová hra</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>S&amp;päť</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>Ra&amp;da</translation>
    </message>
    <message>
        <source>Read the &amp;board</source>
        <translation>Prečítať hra&amp;ciu plochu</translation>
    </message>
    <message>
        <source>Sa&amp;y that again</source>
        <translation>Zopakovať hlás&amp;enie</translation>
    </message>
    <message>
        <source>&amp;Computer&apos;s reasoning</source>
        <translation>Ú&amp;vahy počítača</translation>
    </message>
    <message>
        <source>Show the computer&apos;s &amp;last move</source>
        <translation>Ukazovať pos&amp;ledný ťah počítača</translation>
    </message>
    <message>
        <source>&amp;Pause before the computer replies</source>
        <translation>Pauza pred &amp;odpoveďou počítača</translation>
    </message>
    <message>
        <source>Ne&amp;ver lose</source>
        <translation>N&amp;ikdy neprehrať</translation>
    </message>
    <message>
        <source>&amp;Score</source>
        <translation>&amp;Skóre</translation>
    </message>
    <message>
        <source>Re&amp;member my settings</source>
        <translation>Zapa&amp;mätať si nastavenia</translation>
    </message>
    <message>
        <source>Ho&amp;w to play</source>
        <translation>&amp;Ako hrať</translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation>&amp;Klávesové skratky</translation>
    </message>
    <message>
        <source>&amp;About Quoxel</source>
        <translation>O aplikácii &amp;Quoxel</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Ukončiť</translation>
    </message>
    <message>
        <source>Open this window&apos;s menu</source>
        <translation>Otvoriť ponuku tohto okna</translation>
    </message>
    <message>
        <source>R&amp;edo</source>
        <translation>&amp;Znova</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Widget style: Fusion, Windows, ...</source>
        <translation>Štýl ovládacích prvkov: Fusion, Windows, …</translation>
    </message>
    <message>
        <source>A Qt style sheet for the window.</source>
        <translation>Šablóna štýlov Qt pre okno.</translation>
    </message>
    <message>
        <source>Print how many widgets were left at exit.</source>
        <translation>Pri ukončení vypísať, koľko widgetov zostalo.</translation>
    </message>
    <message>
        <source>Noughts and crosses against a friend or the computer.</source>
        <translation>Piškvorky proti kamarátovi alebo počítaču.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Neočakávaný argument „%1“.</translation>
    </message>
    <message>
        <source>quoxel: %1 Try &apos;quoxel --help&apos;.</source>
        <translation>quoxel: %1 Skúste „quoxel --help“.</translation>
    </message>
    <message>
        <source>the platform %1 with no display (DISPLAY is not set)</source>
        <extracomment>A platform tried, put after &quot;with&quot; in &quot;quoxel: cannot open a window with %1&quot;.</extracomment>
        <translation>platforme %1 bez displeja (premenná DISPLAY nie je nastavená)</translation>
    </message>
    <message>
        <source>the platform %1 on the display %2</source>
        <extracomment>A platform tried, %2 the display&apos;s name (&quot;:0&quot;, &quot;wayland-0&quot;).</extracomment>
        <translation>platforme %1 na displeji %2</translation>
    </message>
    <message>
        <source>the platform %1</source>
        <translation>platforme %1</translation>
    </message>
    <message>
        <source>%1, nor with %2</source>
        <extracomment>Two or more platforms tried: %1 those before (itself this text where three were tried), %2 the next one.</extracomment>
        <translation>%1 ani na %2</translation>
    </message>
    <message>
        <source>quoxel: cannot open a window with %1</source>
        <translation>quoxel: nedá sa otvoriť okno na %1</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a scale factor from 0.1 to 10; ignored</source>
        <translation>quoxel: %1=%2 nie je faktor mierky od 0,1 do 10; ignoruje sa</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a list of scale factors from 0.1 to 10; ignored</source>
        <translation>quoxel: %1=%2 nie je zoznam faktorov mierky od 0,1 do 10; ignoruje sa</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a DPI from 10 to 960; ignored</source>
        <translation>quoxel: %1=%2 nie je hodnota DPI od 10 do 960; ignoruje sa</translation>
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
        <translation>Dve strany striedavo zapisujú na hraciu plochu X a O. Vyhráva tá, ktorá ako prvá zaplní svojou značkou riadok, stĺpec alebo uhlopriečku; plná hracia plocha bez takej línie je remíza, „Nikto nevyhral“.</translation>
    </message>
    <message>
        <source>Click a free cell, or press its digit (1 to 9 in reading order, the keypad as it is laid out), to write the mark shown after &quot;Next:&quot;. A taken cell, or a click once the game is over, is answered by a message and changes nothing.</source>
        <translation>Kliknite na voľné pole alebo stlačte jeho číslicu (1 až 9 v poradí čítania, na numerickej klávesnici podľa jej rozloženia) a zapíšete značku zobrazenú za „Na ťahu:“. Kliknutie na obsadené pole alebo po skončení hry vyvolá len správu a nič nezmení.</translation>
    </message>
    <message>
        <source>Against the computer or a friend</source>
        <translation>Proti počítaču alebo proti kamarátovi</translation>
    </message>
    <message>
        <source>&quot;Human VS CPU&quot;, the mode at start: you play against the computer, which answers each of your moves at once. &quot;Human VS Human&quot;: two people take turns at this window. The mode can change in the middle of a game; the board stays.</source>
        <translation>„Proti počítaču“, režim po spustení: hráte proti počítaču, ktorý na každý váš ťah hneď odpovie. „Dvaja hráči“: dvaja ľudia sa pri tomto okne striedajú. Režim sa dá zmeniť aj uprostred hry; hracia plocha zostane.</translation>
    </message>
    <message>
        <source>The levels</source>
        <translation>Úrovne</translation>
    </message>
    <message>
        <source>The slider sets how the computer plays, from &quot;Easy&quot; (level 0) to &quot;Hard&quot; (level 3, the level at start):</source>
        <translation>Posúvač určuje, ako počítač hrá, od „Ľahká“ (úroveň 0) po „Ťažká“ (úroveň 3, úroveň po spustení):</translation>
    </message>
    <message>
        <source>Who starts, and with which mark</source>
        <translation>Kto začína a akou značkou</translation>
    </message>
    <message>
        <source>&quot;Reset&quot;, or %1, starts a new game. It opens with the mark the last game ended on, so the next game may start with O rather than X: the mark after &quot;Next:&quot; is the one the first move writes.</source>
        <translation>„Od začiatku“ alebo %1 začne novú hru. Tá začína značkou, pri ktorej sa skončila posledná hra, takže ďalšia hra môže začať O namiesto X: značka za „Na ťahu:“ je tá, ktorú zapíše prvý ťah.</translation>
    </message>
    <message>
        <source>When &quot;CPU starts&quot; is ticked, the computer makes the first move of every new game. Ticking or unticking it starts a new game.</source>
        <translation>Keď je začiarknuté „Počítač začína“, počítač urobí prvý ťah každej novej hry. Začiarknutie aj jeho zrušenie začne novú hru.</translation>
    </message>
    <message>
        <source>The log and the computer&apos;s reasoning</source>
        <translation>Protokol a úvahy počítača</translation>
    </message>
    <message>
        <source>The box at the bottom is the computer&apos;s log: as it moves, it lists the strategies it tries, drops or plays, in its own words, and a last line &quot;Anylse:&quot; or &quot;Analyse:&quot; with the board read as a number.</source>
        <translation>Pole dole je protokol počítača: pri ťahu doň vlastnými slovami vypisuje stratégie, ktoré skúša, zahadzuje alebo hrá, a nakoniec riadok „Analýza:“ s hracou plochou prečítanou ako číslo.</translation>
    </message>
    <message>
        <source>The log names a cell by two digits, its row and then its column: &quot;13&quot; is row 1, column 3. Its defence lines check the rows as &quot;Strategy 1&quot; to &quot;Strategy 3&quot; and the columns as &quot;Row 1&quot; to &quot;Row 3&quot;, so &quot;Leak in Row2 found&quot; may mean row 2 or column 2; the reasoning window says which, in plain words.</source>
        <translation>Protokol označuje pole dvoma číslicami, najprv riadok, potom stĺpec: „13“ je riadok 1, stĺpec 3. Pri obrane kontroluje riadky ako „stratégiu 1“ až „stratégiu 3“ a stĺpce ako „rad 1“ až „rad 3“, takže „Nájdená medzera v rade 2“ môže znamenať riadok 2 aj stĺpec 2; okno úvah to povie jasnými slovami.</translation>
    </message>
    <message>
        <source>&quot;Computer&apos;s reasoning&quot; (%1) tells the game in a window of its own, move by move: the level and the strategy of each of the computer&apos;s marks, the cells it weighed, and whether each move, yours too, kept the win or the draw, with the idea behind it: a win missed, a threat not blocked, two lines at once made or allowed, the only move that held the draw. Its last card tells how the game ended.</source>
        <translation>Okno „Úvahy počítača“ (%1) opíše hru ťah po ťahu: úroveň a stratégiu každej značky počítača, polia, ktoré zvažoval, a či každý ťah, aj ten váš, udržal výhru alebo remízu, aj s myšlienkou za ním: premárnená výhra, nezablokovaná hrozba, dve línie naraz vytvorené alebo dovolené, jediný ťah, ktorý udržal remízu. Posledná karta povie, ako sa hra skončila.</translation>
    </message>
    <message>
        <source>Help while you play</source>
        <translation>Pomoc počas hry</translation>
    </message>
    <message>
        <source>%1 gives a hint: the focus moves to the best cell for the side to move, which is ringed until the next move, and a note at the cell names it, with what best play holds from there when it is a win or a loss.</source>
        <translation>%1 dá radu: fokus prejde na najlepšie pole pre stranu na ťahu, ktoré zostane zakrúžkované až do ďalšieho ťahu, a popis pri poli ho pomenuje, a ak z neho najlepšia hra vedie k výhre alebo k prehre, povie aj to.</translation>
    </message>
    <message>
        <source>%1 undoes: against the computer your move and its reply, between people one mark; after a new game it brings the last game back whole. %2 redoes.</source>
        <translation>%1 vráti späť: proti počítaču váš ťah aj jeho odpoveď, medzi dvoma ľuďmi jednu značku; po novej hre vráti celú poslednú hru. %2 vrátený ťah urobí znova.</translation>
    </message>
    <message>
        <source>&quot;Score&quot; (%1) shows the wins, draws and losses against the computer at each level, and the games between two people.</source>
        <translation>„Skóre“ (%1) ukazuje výhry, remízy a prehry proti počítaču na každej úrovni a hry medzi dvoma ľuďmi.</translation>
    </message>
    <message>
        <source>&quot;Never lose&quot;, in the menu, has the computer play perfectly, so that it never loses: a partner to learn against. The level slider is set aside while it is on, and its games count in a row of their own in the score.</source>
        <translation>„Nikdy neprehrať“ v ponuke nechá počítač hrať dokonale, takže nikdy neprehrá: súper, s ktorým sa môžete učiť. Kým je zapnuté, posúvač úrovne sa nepoužije a také hry sa v skóre počítajú vo vlastnom riadku.</translation>
    </message>
    <message>
        <source>%1 reads the whole board row by row, and %2 says the last announcement again, to a screen reader and as a note over the board.</source>
        <translation>%1 prečíta celú hraciu plochu riadok po riadku a %2 zopakuje posledné hlásenie, pre čítačku obrazovky aj ako popis nad hracou plochou.</translation>
    </message>
    <message>
        <source>The menu</source>
        <translation>Ponuka</translation>
    </message>
    <message>
        <source>Right-click anywhere in the window but the log, or press the Menu key or %1, for the window&apos;s menu: a new game, undo and redo, the hint, the computer&apos;s reasoning, the options, the score, this help and the list of keys.</source>
        <translation>Kliknite pravým tlačidlom kamkoľvek do okna okrem protokolu alebo stlačte kláves Menu či %1 a otvorí sa ponuka okna: nová hra, späť a znova, rada, úvahy počítača, voľby, skóre, tento pomocník a zoznam klávesov.</translation>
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
        <translation>Ako hrať</translation>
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
        <translation>Zahrať pole s týmto číslom v poradí čítania</translation>
    </message>
    <message>
        <source>Keypad 1 … 9</source>
        <translation>Numerická klávesnica 1 … 9</translation>
    </message>
    <message>
        <source>Play the cell in the keypad&apos;s layout (7 8 9 on top)</source>
        <translation>Zahrať pole podľa rozloženia numerickej klávesnice (7 8 9 hore)</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Šípky</translation>
    </message>
    <message>
        <source>Move between the cells</source>
        <translation>Presun medzi poľami</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Medzerník</translation>
    </message>
    <message>
        <source>Play the cell that has the focus</source>
        <translation>Zahrať pole, ktoré má fokus</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Move through the controls</source>
        <translation>Presun medzi ovládacími prvkami</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Easy</source>
        <extracomment>Above the level slider&apos;s low end, 23 pixels wide: a word of at most five or six letters. It also names level 0, &quot;Level 0, Easy&quot;.</extracomment>
        <translation>Ľahká</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>Above the level slider&apos;s high end, 23 pixels wide: a word of at most five or six letters. It also names level 3, &quot;Level 3, Hard&quot;.</extracomment>
        <translation>Ťažká</translation>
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
        <translation>obsadí stred, potom hrá po riadkoch a stĺpcoch; silnejšia ako úroveň 1, slabšia ako úrovne 2 a 3</translation>
    </message>
    <message>
        <source>takes the first free cell, reading from the top left; the weakest level</source>
        <translation>obsadí prvé voľné pole, počítané zľava zhora; najslabšia úroveň</translation>
    </message>
    <message>
        <source>blocks your lines, and takes a corner when it holds the centre; stronger than levels 0 and 1</source>
        <translation>blokuje vaše línie a obsadí roh, keď drží stred; silnejšia ako úrovne 0 a 1</translation>
    </message>
    <message>
        <source>completes its own lines, then blocks yours; the strongest level</source>
        <translation>dokončuje vlastné línie, potom blokuje vaše; najsilnejšia úroveň</translation>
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
        <translation>Zostavujem hraciu plochu…</translation>
    </message>
    <message>
        <source>Perfect play</source>
        <extracomment>A line of the computer&apos;s log while &quot;Never lose&quot; is on, in place of its strategies&apos; lines.</extracomment>
        <translation>Dokonalá hra</translation>
    </message>
    <message>
        <source>Low Lewel Choice: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Voľba nízkej úrovne: %1-%2</translation>
    </message>
    <message>
        <source>Check &quot;Nonsenese&quot; stragety: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Skúšam stratégiu „Nezmysel“: %1-%2</translation>
    </message>
    <message>
        <source>~ Starting Specialstragety ~</source>
        <translation>~ Spúšťam špeciálnu stratégiu ~</translation>
    </message>
    <message>
        <source>Specialstragety playable in %1 %2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Špeciálna stratégia možná na poli %1 %2</translation>
    </message>
    <message>
        <source>Specialstragety playable in%1 3</source>
        <extracomment>%1 is the row of a cell in the third column.</extracomment>
        <translation>Špeciálna stratégia možná na poli %1 3</translation>
    </message>
    <message>
        <source>~ Starting defence~</source>
        <translation>~ Spúšťam obranu ~</translation>
    </message>
    <message>
        <source>Checking Strategy %1 for leaks</source>
        <extracomment>%1 is a row of the board, which the log calls a strategy.</extracomment>
        <translation>Hľadám medzery v stratégii %1</translation>
    </message>
    <message>
        <source>Checking Row %1 for leaks</source>
        <extracomment>%1 is a column of the board, which the log calls a row.</extracomment>
        <translation>Hľadám medzery v rade %1</translation>
    </message>
    <message>
        <source>Leak in Row%1 found</source>
        <extracomment>%1 is the row or the column that was checked.</extracomment>
        <translation>Nájdená medzera v rade %1</translation>
    </message>
    <message>
        <source>Checking Strategy 11-22-33 for leaks</source>
        <translation>Hľadám medzery v stratégii 11-22-33</translation>
    </message>
    <message>
        <source>Leak in Stragety 11-22-33 found!</source>
        <translation>Nájdená medzera v stratégii 11-22-33!</translation>
    </message>
    <message>
        <source>Checking Strategy 13-22-33 for leaks</source>
        <translation>Hľadám medzery v stratégii 13-22-33</translation>
    </message>
    <message>
        <source>Possibility to defend in: %1</source>
        <extracomment>%1 is the free cell&apos;s place in its row or column.</extracomment>
        <translation>Možnosť brániť na: %1</translation>
    </message>
    <message>
        <source>Possibility to defend in: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Možnosť brániť na: %1-%2</translation>
    </message>
    <message>
        <source>~ No need of defence ~</source>
        <translation>~ Obrana nie je potrebná ~</translation>
    </message>
    <message>
        <source>~ Starting Cross strageties ~</source>
        <translation>~ Spúšťam stratégie „Kríž“ ~</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 13-22-31 inizialised:</source>
        <translation>Stratégia „Kríž“ 13-22-31 pripravená:</translation>
    </message>
    <message>
        <source>Playing Stragety 13-22-31</source>
        <translation>Hrám stratégiu 13-22-31</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 13-22-31 canceled!</source>
        <translation>Stratégia „Kríž“ 13-22-31 zrušená!</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 31-13-13 inizialised:</source>
        <translation>Stratégia „Kríž“ 31-13-13 pripravená:</translation>
    </message>
    <message>
        <source>Playing Stragety 31-13-13</source>
        <translation>Hrám stratégiu 31-13-13</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 31-13-13 canceled</source>
        <translation>Stratégia „Kríž“ 31-13-13 zrušená</translation>
    </message>
    <message>
        <source>Stragety 33-11-11 inizialised:</source>
        <translation>Stratégia 33-11-11 pripravená:</translation>
    </message>
    <message>
        <source>Playing Stragety 11-22-33</source>
        <translation>Hrám stratégiu 11-22-33</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 33-11-11 canceled</source>
        <translation>Stratégia „Kríž“ 33-11-11 zrušená</translation>
    </message>
    <message>
        <source>Stragety 11-33-33 inizialised:</source>
        <translation>Stratégia 11-33-33 pripravená:</translation>
    </message>
    <message>
        <source>Playing Stragety 11-33-33</source>
        <translation>Hrám stratégiu 11-33-33</translation>
    </message>
    <message>
        <source>~ Cross-Stragety failed! ~</source>
        <translation>~ Stratégia „Kríž“ zlyhala! ~</translation>
    </message>
    <message>
        <source>~ Starting stragety &quot;Horizontal&quot; ~</source>
        <translation>~ Spúšťam stratégiu „Vodorovne“ ~</translation>
    </message>
    <message>
        <source>Playing stragety &quot;Horizontal&quot; in %1</source>
        <extracomment>%1 is a row of the board.</extracomment>
        <translation>Hrám stratégiu „Vodorovne“ v riadku %1</translation>
    </message>
    <message>
        <source>~ Stragety &quot;Horizontal&quot; failed ~</source>
        <translation>~ Stratégia „Vodorovne“ zlyhala ~</translation>
    </message>
    <message>
        <source>~ Begin stragety &quot;Vertical&quot; ~</source>
        <translation>~ Začínam stratégiu „Zvislo“ ~</translation>
    </message>
    <message>
        <source>Playing Stragety &quot;Vertical&quot; in %1</source>
        <extracomment>%1 is a column of the board.</extracomment>
        <translation>Hrám stratégiu „Zvislo“ v stĺpci %1</translation>
    </message>
    <message>
        <source>~ Strategy &quot;Vertical&quot; failed ~</source>
        <translation>~ Stratégia „Zvislo“ zlyhala ~</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Fild is already occupied!</source>
        <extracomment>A click on a cell that already holds a mark.</extracomment>
        <translation>Pole je už obsadené!</translation>
    </message>
    <message>
        <source>The game has ended!</source>
        <extracomment>A click on the board after the game has ended.</extracomment>
        <translation>Hra sa skončila!</translation>
    </message>
    <message>
        <source>A new game will be started!</source>
        <translation>Začne sa nová hra!</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>Board</source>
        <translation>Hracia plocha</translation>
    </message>
    <message>
        <source>Computer&apos;s log</source>
        <translation>Protokol počítača</translation>
    </message>
    <message>
        <source>Computer&apos;s log, up and down</source>
        <translation>Protokol počítača, hore a dole</translation>
    </message>
    <message>
        <source>Computer&apos;s log, left and right</source>
        <translation>Protokol počítača, doľava a doprava</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a free cell holds.</extracomment>
        <translation>prázdne</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell of the board; %3 is its mark or &quot;empty&quot;.</extracomment>
        <translation>Riadok %1, stĺpec %2: %3</translation>
    </message>
    <message>
        <source>placed by the computer</source>
        <translation>ťah počítača</translation>
    </message>
    <message>
        <source>Winning line, %1</source>
        <translation>Víťazná línia, %1</translation>
    </message>
    <message>
        <source>Winning line</source>
        <translation>Víťazná línia</translation>
    </message>
    <message>
        <source>No result yet</source>
        <translation>Zatiaľ bez výsledku</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <translation>Výsledok: %1</translation>
    </message>
    <message>
        <source>Next mark: %1</source>
        <translation>Ďalšia značka: %1</translation>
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
        <translation>Dokončil vlastnú líniu: riadok %1</translation>
    </message>
    <message>
        <source>Completed its own line: column %1</source>
        <translation>Dokončil vlastnú líniu: stĺpec %1</translation>
    </message>
    <message>
        <source>Completed a line at %1 and won</source>
        <translation>Dokončil líniu ťahom na %1 a vyhral</translation>
    </message>
    <message>
        <source>Blocked your line in row %1 at column %2</source>
        <translation>Zablokoval vašu líniu v riadku %1, v stĺpci %2</translation>
    </message>
    <message>
        <source>Blocked your line in column %1 at row %2</source>
        <translation>Zablokoval vašu líniu v stĺpci %1, v riadku %2</translation>
    </message>
    <message>
        <source>Blocked your line on the diagonal from top left at %1</source>
        <translation>Zablokoval vašu líniu na uhlopriečke z ľavého horného rohu ťahom na %1</translation>
    </message>
    <message>
        <source>Blocked your line on the diagonal from top right at %1</source>
        <translation>Zablokoval vašu líniu na uhlopriečke z pravého horného rohu ťahom na %1</translation>
    </message>
    <message>
        <source>Took the corner at %1: its opposite corner was free</source>
        <translation>Obsadil roh (%1): protiľahlý roh bol voľný</translation>
    </message>
    <message>
        <source>Took the corner at %1</source>
        <translation>Obsadil roh (%1)</translation>
    </message>
    <message>
        <source>Took the corner at %1: it already held the opposite corner, at %2</source>
        <translation>Obsadil roh (%1): protiľahlý roh (%2) už mal</translation>
    </message>
    <message>
        <source>Started on row %1, which was empty: %2</source>
        <translation>Začal v riadku %1, ktorý bol prázdny: %2</translation>
    </message>
    <message>
        <source>Built on its own mark in column %1: %2</source>
        <translation>Nadviazal na vlastnú značku v stĺpci %1: %2</translation>
    </message>
    <message>
        <source>Built on its own mark in row %1: %2</source>
        <translation>Nadviazal na vlastnú značku v riadku %1: %2</translation>
    </message>
    <message>
        <source>Perfect play: won at %1</source>
        <translation>Dokonalá hra: vyhral ťahom na %1</translation>
    </message>
    <message>
        <source>Perfect play: kept the win</source>
        <translation>Dokonalá hra: výhra udržaná</translation>
    </message>
    <message>
        <source>Perfect play: held out as long as it could</source>
        <translation>Dokonalá hra: bránil sa čo najdlhšie</translation>
    </message>
    <message>
        <source>Perfect play: kept the draw</source>
        <translation>Dokonalá hra: remíza udržaná</translation>
    </message>
    <message>
        <source>The board was full: it placed nothing</source>
        <translation>Hracia plocha bola plná: nič nezahral</translation>
    </message>
    <message>
        <source>At level 1 it takes the first free cell: %1</source>
        <translation>Na úrovni 1 berie prvé voľné pole: %1</translation>
    </message>
    <message>
        <source>Took the centre: it was free</source>
        <translation>Obsadil stred: bol voľný</translation>
    </message>
    <message>
        <source>Took the first free cell, %1: nothing else applied</source>
        <translation>Obsadil prvé voľné pole (%1): nič iné neprichádzalo do úvahy</translation>
    </message>
    <message>
        <source>first free cell</source>
        <translation>prvé voľné pole</translation>
    </message>
    <message>
        <source>completion</source>
        <translation>dokončenie</translation>
    </message>
    <message>
        <source>defence</source>
        <translation>obrana</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>stred</translation>
    </message>
    <message>
        <source>cross</source>
        <translation>kríž</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>vodorovne</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>zvislo</translation>
    </message>
    <message>
        <source>last resort</source>
        <translation>posledná možnosť</translation>
    </message>
    <message>
        <source>perfect play</source>
        <translation>dokonalá hra</translation>
    </message>
    <message>
        <source>none</source>
        <translation>žiadna</translation>
    </message>
    <message>
        <source>A mistake: you could have won at once at %1, completing %2</source>
        <translation>Chyba: mohli ste hneď vyhrať ťahom na %1 a dokončiť líniu (%2)</translation>
    </message>
    <message>
        <source>A mistake: it could have won at once at %1, completing %2</source>
        <translation>Chyba: mohol hneď vyhrať ťahom na %1 a dokončiť líniu (%2)</translation>
    </message>
    <message>
        <source>A mistake: %3 could have won at once at %1, completing %2</source>
        <translation>Chyba: hráč %3 mohol hneď vyhrať ťahom na %1 a dokončiť líniu (%2)</translation>
    </message>
    <message>
        <source>A mistake: the computer threatened %1, and only %2 stopped it</source>
        <translation>Chyba: počítač hrozil líniou (%1) a zastaviť ho mohol len ťah na %2</translation>
    </message>
    <message>
        <source>A mistake: you threatened %1, and only %2 stopped it</source>
        <translation>Chyba: hrozili ste líniou (%1) a zastaviť vás mohol len ťah na %2</translation>
    </message>
    <message>
        <source>A mistake: %3 threatened %1, and only %2 stopped it</source>
        <translation>Chyba: hráč %3 hrozil líniou (%1) a zastaviť ho mohol len ťah na %2</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Chyba: po tomto ťahu mohol počítač ťahom na %1 vytvoriť dve línie naraz (%2 a %3) a zablokovať sa dá len jedna</translation>
    </message>
    <message>
        <source>A mistake: after this you could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Chyba: po tomto ťahu ste mohli ťahom na %1 vytvoriť dve línie naraz (%2 a %3) a zablokovať sa dá len jedna</translation>
    </message>
    <message>
        <source>A mistake: after this %4 could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Chyba: po tomto ťahu mohol hráč %4 ťahom na %1 vytvoriť dve línie naraz (%2 a %3) a zablokovať sa dá len jedna</translation>
    </message>
    <message>
        <source>A mistake: after this the game can only be drawn; %1 would have kept the win</source>
        <translation>Chyba: po tomto ťahu je možná už len remíza; ťah na %1 by udržal výhru</translation>
    </message>
    <message>
        <source>A mistake: after this you could force a win; %1 would have kept the win</source>
        <translation>Chyba: po tomto ťahu ste mohli vynútiť výhru; ťah na %1 by udržal výhru</translation>
    </message>
    <message>
        <source>A mistake: after this you could force a win; %1 would have held the draw</source>
        <translation>Chyba: po tomto ťahu ste mohli vynútiť výhru; ťah na %1 by udržal remízu</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could force a win; %1 would have kept the win</source>
        <translation>Chyba: po tomto ťahu mohol počítač vynútiť výhru; ťah na %1 by udržal výhru</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could force a win; %1 would have held the draw</source>
        <translation>Chyba: po tomto ťahu mohol počítač vynútiť výhru; ťah na %1 by udržal remízu</translation>
    </message>
    <message>
        <source>A mistake: after this %2 could force a win; %1 would have kept the win</source>
        <translation>Chyba: po tomto ťahu mohol hráč %2 vynútiť výhru; ťah na %1 by udržal výhru</translation>
    </message>
    <message>
        <source>A mistake: after this %2 could force a win; %1 would have held the draw</source>
        <translation>Chyba: po tomto ťahu mohol hráč %2 vynútiť výhru; ťah na %1 by udržal remízu</translation>
    </message>
    <message>
        <source>Completed %1 and won</source>
        <translation>Výhra dokončením línie (%1)</translation>
    </message>
    <message>
        <source>Made two lines at once, %1 and %2: only one can be blocked</source>
        <translation>Dve línie naraz (%1 a %2): zablokovať sa dá len jedna</translation>
    </message>
    <message>
        <source>Set up two lines at once: once %1 is blocked at %2, a mark at %3 makes two</source>
        <translation>Pripravené dve línie naraz: len čo sa %1 zablokuje ťahom na %2, ťah na %3 vytvorí dve</translation>
    </message>
    <message>
        <source>Kept the win</source>
        <translation>Výhra udržaná</translation>
    </message>
    <message>
        <source>Kept the draw: the only move that did</source>
        <translation>Remíza udržaná: jediný ťah, ktorý to dokázal</translation>
    </message>
    <message>
        <source>Kept the draw</source>
        <translation>Remíza udržaná</translation>
    </message>
    <message>
        <source>The game was already lost</source>
        <translation>Hra už bola prehraná</translation>
    </message>
    <message>
        <source>Result: a draw, the board full and no line complete</source>
        <translation>Výsledok: remíza, hracia plocha je plná a žiadna línia nie je dokončená</translation>
    </message>
    <message>
        <source>Result: you won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Výsledok: vyhrali ste dokončením línie (%1) ťahom na %2 potom, ako ste ťahom na %3 vytvorili dve línie naraz</translation>
    </message>
    <message>
        <source>Result: you won, completing %1 at %2</source>
        <translation>Výsledok: vyhrali ste dokončením línie (%1) ťahom na %2</translation>
    </message>
    <message>
        <source>Result: the computer won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Výsledok: vyhral počítač dokončením línie (%1) ťahom na %2 potom, ako ťahom na %3 vytvoril dve línie naraz</translation>
    </message>
    <message>
        <source>Result: the computer won, completing %1 at %2</source>
        <translation>Výsledok: vyhral počítač dokončením línie (%1) ťahom na %2</translation>
    </message>
    <message>
        <source>Result: %4 won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Výsledok: vyhral hráč %4 dokončením línie (%1) ťahom na %2 potom, ako ťahom na %3 vytvoril dve línie naraz</translation>
    </message>
    <message>
        <source>Result: %3 won, completing %1 at %2</source>
        <translation>Výsledok: vyhral hráč %3 dokončením línie (%1) ťahom na %2</translation>
    </message>
</context>
<context>
    <name>ReasoningWindow</name>
    <message>
        <source>Move %1: the computer played %2 in %3 at level %4, strategy: %5</source>
        <translation>Ťah %1: počítač zahral %2 na %3 na úrovni %4, stratégia: %5</translation>
    </message>
    <message>
        <source>Move %1: you played %2 in %3</source>
        <translation>Ťah %1: zahrali ste %2 na %3</translation>
    </message>
    <message>
        <source>Move %1: %2 played in %3</source>
        <translation>Ťah %1: hráč %2 zahral na %3</translation>
    </message>
    <message>
        <source>The game&apos;s first mistake</source>
        <translation>Prvá chyba hry</translation>
    </message>
    <message>
        <source>Computer&apos;s reasoning</source>
        <translation>Úvahy počítača</translation>
    </message>
    <message>
        <source>On each small board: the cell played is framed, the cells the computer weighed are shaded, and a better cell is drawn dashed.</source>
        <translation>Na každej malej hracej ploche je zahrané pole orámované, polia, ktoré počítač zvažoval, sú vytieňované a lepšie pole je nakreslené prerušovane.</translation>
    </message>
    <message>
        <source>&amp;Show the log&apos;s lines</source>
        <translation>&amp;Zobraziť riadky protokolu</translation>
    </message>
    <message>
        <source>Each card with the lines the computer wrote to its log for that move</source>
        <translation>Každá karta s riadkami, ktoré počítač pri tomto ťahu zapísal do protokolu</translation>
    </message>
    <message>
        <source>Moves of this game</source>
        <translation>Ťahy tejto hry</translation>
    </message>
    <message>
        <source>Human VS Human: the computer does not play</source>
        <translation>Dvaja hráči: počítač nehrá</translation>
    </message>
    <message>
        <source>Human VS CPU, the computer playing perfectly: Never lose</source>
        <translation>Proti počítaču, počítač hrá dokonale: Nikdy neprehrať</translation>
    </message>
    <message>
        <source>Human VS CPU, the computer at level %1</source>
        <translation>Proti počítaču na úrovni %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1. The game&apos;s first mistake</source>
        <translation>%1. Prvá chyba hry</translation>
    </message>
    <message>
        <source>No moves yet in this game.</source>
        <translation>V tejto hre zatiaľ nepadol žiadny ťah.</translation>
    </message>
    <message>
        <source>No mistake so far: every move kept what the position held.</source>
        <translation>Zatiaľ bez chyby: každý ťah udržal, čo pozícia ponúkala.</translation>
    </message>
    <message>
        <source>The first mistake: move %1, %2 in %3.</source>
        <translation>Prvá chyba: ťah %1, %2 na %3.</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>%1 has won</source>
        <extracomment>The result, in large letters under the board; %1 is the mark &quot;X&quot; or &quot;O&quot;.</extracomment>
        <translation>Vyhral %1</translation>
    </message>
    <message>
        <source>Nobody has won</source>
        <translation>Nikto nevyhral</translation>
    </message>
    <message>
        <source>%1 has won!</source>
        <extracomment>The result between two people, in large letters under the board; %1 is the mark &quot;X&quot; or &quot;O&quot;.</extracomment>
        <translation>Vyhral %1!</translation>
    </message>
    <message>
        <source>Nobody has won!</source>
        <translation>Nikto nevyhral!</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>Against the computer</source>
        <translation>Proti počítaču</translation>
    </message>
    <message>
        <source>Between two people</source>
        <translation>Medzi dvoma ľuďmi</translation>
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
        <translation>Výhry počítača</translation>
    </message>
    <message>
        <source>Never lose</source>
        <extracomment>The score&apos;s row of the games played while &quot;Never lose&quot; was on.</extracomment>
        <translation>Nikdy neprehrať</translation>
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
        <translation>výhry počítača %1</translation>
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
        <translation>&amp;Vynulovať skóre</translation>
    </message>
    <message>
        <source>Reset scores</source>
        <translation>Vynulovať skóre</translation>
    </message>
    <message>
        <source>Set every count of the score back to 0? This cannot be undone.</source>
        <translation>Vynulovať všetky hodnoty skóre? Toto sa nedá vrátiť späť.</translation>
    </message>
    <message>
        <source>The score is reset: every count is 0.</source>
        <translation>Skóre je vynulované: všetky hodnoty sú 0.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quoxel: the settings in %1 are not a regular file; the game starts as new and leaves it as it is</source>
        <translation>quoxel: nastavenia v %1 nie sú bežný súbor; hra začne ako pri prvom spustení a ponechá ich bez zmeny</translation>
    </message>
    <message>
        <source>quoxel: the settings in %1 are larger than the game ever writes; the game starts as new and leaves them as they are</source>
        <translation>quoxel: nastavenia v %1 sú väčšie, než aké hra kedy zapisuje; hra začne ako pri prvom spustení a ponechá ich bez zmeny</translation>
    </message>
    <message>
        <source>quoxel: cannot read the settings in %1; the game starts as new</source>
        <translation>quoxel: nastavenia v %1 sa nedajú prečítať; hra začne ako pri prvom spustení</translation>
    </message>
    <message>
        <source>quoxel: cannot keep the settings in %1 (%2); the change is not saved</source>
        <translation>quoxel: nastavenia sa nedajú uložiť do %1 (%2); zmena nie je uložená</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>%1, row %2 column %3</source>
        <extracomment>A mark just written; %1 is &quot;X&quot; or &quot;O&quot;, %2 and %3 the cell&apos;s row and column.</extracomment>
        <translation>%1, riadok %2, stĺpec %3</translation>
    </message>
    <message>
        <source>Computer: %1, row %2 column %3</source>
        <extracomment>The computer&apos;s reply; %1 is &quot;X&quot; or &quot;O&quot;, %2 and %3 the cell&apos;s row and column.</extracomment>
        <translation>Počítač: %1, riadok %2, stĺpec %3</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Remíza</translation>
    </message>
    <message>
        <source>The computer wins: %1</source>
        <translation>Vyhral počítač: %1</translation>
    </message>
    <message>
        <source>You win: %1</source>
        <translation>Vyhrali ste: %1</translation>
    </message>
    <message>
        <source>%1 wins: %2</source>
        <translation>Vyhral %1: %2</translation>
    </message>
    <message>
        <source>%1 to play</source>
        <translation>Na ťahu je %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>prázdne</translation>
    </message>
    <message>
        <source>Row %1: %2, %3, %4</source>
        <translation>Riadok %1: %2, %3, %4</translation>
    </message>
    <message>
        <source>Hint: %1. Played well from here, this wins</source>
        <extracomment>A hint where the side to move can force a win; %1 is the cell.</extracomment>
        <translation>Rada: %1. Pri dobrej hre odtiaľto tento ťah vyhráva</translation>
    </message>
    <message>
        <source>Hint: %1. The game is lost against best play; this holds out longest</source>
        <extracomment>A hint where best play by the other side wins whatever is played; %1 is the cell.</extracomment>
        <translation>Rada: %1. Proti najlepšej hre je hra prehraná; tento ťah vydrží najdlhšie</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Rada: %1</translation>
    </message>
    <message>
        <source>No hint: the game is over</source>
        <translation>Žiadna rada: hra sa skončila</translation>
    </message>
    <message>
        <source>No hint: the board is full</source>
        <translation>Žiadna rada: hracia plocha je plná</translation>
    </message>
    <message>
        <source>Nothing has been said yet</source>
        <translation>Zatiaľ nič nezaznelo</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nová hra</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <extracomment>%1 is the marks taken back: &quot;X, row 2 column 2; O, row 1 column 1&quot;.</extracomment>
        <translation>Vrátené späť: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <extracomment>%1 is the marks put back: &quot;X, row 2 column 2; O, row 1 column 1&quot;.</extracomment>
        <translation>Znova vykonané: %1</translation>
    </message>
    <message>
        <source>%1: on</source>
        <extracomment>%1 is an option of the menu, just ticked: &quot;Never lose: on&quot;.</extracomment>
        <translation>%1: zapnuté</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>%1 is an option of the menu, just unticked: &quot;Never lose: off&quot;.</extracomment>
        <translation>%1: vypnuté</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>riadok %1, stĺpec %2</translation>
    </message>
    <message>
        <source>diagonal from top left</source>
        <translation>uhlopriečka z ľavého horného rohu</translation>
    </message>
    <message>
        <source>diagonal from top right</source>
        <translation>uhlopriečka z pravého horného rohu</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>riadok %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>stĺpec %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Your settings and score cannot be kept: %1. The game goes on, and tries again at each change.</source>
        <translation>Vaše nastavenia a skóre sa nedajú uložiť: %1. Hra pokračuje a pri každej zmene to skúsi opäť.</translation>
    </message>
    <message>
        <source>Your settings and score are kept again.</source>
        <translation>Vaše nastavenia a skóre sa opäť ukladajú.</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>Right-click or press the Menu key for the menu</source>
        <translation>Ponuku otvoríte kliknutím pravým tlačidlom alebo klávesom Menu</translation>
    </message>
    <message>
        <source>Two people take turns at this window</source>
        <translation>Dvaja ľudia sa pri tomto okne striedajú</translation>
    </message>
    <message>
        <source>You play against the computer</source>
        <translation>Hráte proti počítaču</translation>
    </message>
    <message>
        <source>The computer makes the first move of every new game; a change starts a new game</source>
        <translation>Počítač urobí prvý ťah každej novej hry; zmena začne novú hru</translation>
    </message>
    <message>
        <source>Start a new game; Undo brings this one back</source>
        <translation>Začať novú hru; „Späť“ túto hru vráti</translation>
    </message>
    <message>
        <source>The computer&apos;s reasoning in this game, line by line</source>
        <translation>Úvahy počítača v tejto hre, riadok po riadku</translation>
    </message>
    <message>
        <source>The mark the next move writes</source>
        <translation>Značka, ktorú zapíše ďalší ťah</translation>
    </message>
    <message>
        <source>The level does not apply while &quot;Never lose&quot; is on: the computer plays perfectly</source>
        <translation>Úroveň sa neuplatní, keď je zapnuté „Nikdy neprehrať“: počítač hrá dokonale</translation>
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
        <translation>Dvaja hráči</translation>
    </message>
    <message>
        <source>Human VS CPU</source>
        <extracomment>A radio button 97 pixels wide, its circle included.</extracomment>
        <translation>Proti počítaču</translation>
    </message>
    <message>
        <source>CPU starts</source>
        <extracomment>A check box 89 pixels wide, its box included: the computer makes the first move of every game.</extracomment>
        <translation>Počítač začína</translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>Above the computer&apos;s level slider, 29 pixels wide.</extracomment>
        <translation>Úroveň:</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>The button that starts a new game.</extracomment>
        <translation>Od začiatku</translation>
    </message>
    <message>
        <source>Next:</source>
        <extracomment>In large letters before the mark that is played next, 80 pixels wide: a short word.</extracomment>
        <translation>Na ťahu:</translation>
    </message>
</context>
</TS>
