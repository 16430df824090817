<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
<context>
    <name>Actions</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastaturgenveje</translation>
    </message>
    <message>
        <source>About Quoxel</source>
        <translation>Om Quoxel</translation>
    </message>
    <message>
        <source>Noughts and crosses against a friend or the computer.</source>
        <translation>Kryds og bolle mod en ven eller computeren.</translation>
    </message>
    <message>
        <source>MIT licence. Copyright (c) 2026 The Quoxel developers.</source>
        <translation>MIT-licens. Copyright (c) 2026 Quoxel-udviklerne.</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nyt spil</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Fortryd</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>T&amp;ip</translation>
    </message>
    <message>
        <source>Read the &amp;board</source>
        <translation>Læs &amp;brættet op</translation>
    </message>
    <message>
        <source>Sa&amp;y that again</source>
        <translation>Sig d&amp;et igen</translation>
    </message>
    <message>
        <source>&amp;Computer&apos;s reasoning</source>
        <translation>&amp;Computerens tankegang</translation>
    </message>
    <message>
        <source>Show the computer&apos;s &amp;last move</source>
        <translation>Vis computerens sidste træ&amp;k</translation>
    </message>
    <message>
        <source>&amp;Pause before the computer replies</source>
        <translation>&amp;Vent, før computeren svarer</translation>
    </message>
    <message>
        <source>Ne&amp;ver lose</source>
        <translation>Tab a&amp;ldrig</translation>
    </message>
    <message>
        <source>&amp;Score</source>
        <translation>&amp;Pointtavle</translation>
    </message>
    <message>
        <source>Re&amp;member my settings</source>
        <translation>Husk &amp;mine indstillinger</translation>
    </message>
    <message>
        <source>Ho&amp;w to play</source>
        <translation>Sådan spiller &amp;du</translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation>&amp;Tastaturgenveje</translation>
    </message>
    <message>
        <source>&amp;About Quoxel</source>
        <translation>&amp;Om Quoxel</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>Open this window&apos;s menu</source>
        <translation>Åbn menuen for dette vindue</translation>
    </message>
    <message>
        <source>R&amp;edo</source>
        <translation>&amp;Gendan</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Widget style: Fusion, Windows, ...</source>
        <translation>Stil for kontroller: Fusion, Windows, …</translation>
    </message>
    <message>
        <source>A Qt style sheet for the window.</source>
        <translation>Et Qt-typografiark til vinduet.</translation>
    </message>
    <message>
        <source>Print how many widgets were left at exit.</source>
        <translation>Udskriv ved afslutning, hvor mange widgets der var tilbage.</translation>
    </message>
    <message>
        <source>Noughts and crosses against a friend or the computer.</source>
        <translation>Kryds og bolle mod en ven eller computeren.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Uventet argument »%1«.</translation>
    </message>
    <message>
        <source>quoxel: %1 Try &apos;quoxel --help&apos;.</source>
        <translation>quoxel: %1 Prøv »quoxel --help«.</translation>
    </message>
    <message>
        <source>the platform %1 with no display (DISPLAY is not set)</source>
        <extracomment>A platform tried, put after &quot;with&quot; in &quot;quoxel: cannot open a window with %1&quot;.</extracomment>
        <translation>platformen %1 uden skærm (variablen DISPLAY er ikke sat)</translation>
    </message>
    <message>
        <source>the platform %1 on the display %2</source>
        <extracomment>A platform tried, %2 the display&apos;s name (&quot;:0&quot;, &quot;wayland-0&quot;).</extracomment>
        <translation>platformen %1 på skærmen %2</translation>
    </message>
    <message>
        <source>the platform %1</source>
        <translation>platformen %1</translation>
    </message>
    <message>
        <source>%1, nor with %2</source>
        <extracomment>Two or more platforms tried: %1 those before (itself this text where three were tried), %2 the next one.</extracomment>
        <translation>%1 og heller ikke med %2</translation>
    </message>
    <message>
        <source>quoxel: cannot open a window with %1</source>
        <translation>quoxel: kan ikke åbne et vindue med %1</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a scale factor from 0.1 to 10; ignored</source>
        <translation>quoxel: %1=%2 er ikke en skaleringsfaktor fra 0,1 til 10; ignoreres</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a list of scale factors from 0.1 to 10; ignored</source>
        <translation>quoxel: %1=%2 er ikke en liste af skaleringsfaktorer fra 0,1 til 10; ignoreres</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a DPI from 10 to 960; ignored</source>
        <translation>quoxel: %1=%2 er ikke en DPI-værdi fra 10 til 960; ignoreres</translation>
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
        <translation>Spillet</translation>
    </message>
    <message>
        <source>Two sides write X and O on the board in turn. The first to fill a row, a column or a diagonal with its mark wins; a full board without such a line is a draw, &quot;Nobody has won&quot;.</source>
        <translation>To parter skriver på skift X og O på brættet. Den, der først fylder en række, en kolonne eller en diagonal med sit tegn, vinder; et fyldt bræt uden en sådan linje er uafgjort: »Ingen har vundet«.</translation>
    </message>
    <message>
        <source>Click a free cell, or press its digit (1 to 9 in reading order, the keypad as it is laid out), to write the mark shown after &quot;Next:&quot;. A taken cell, or a click once the game is over, is answered by a message and changes nothing.</source>
        <translation>Klik på et frit felt, eller tryk på dets ciffer (1 til 9 i læseretning, på det numeriske tastatur efter dets opstilling) for at skrive det tegn, der står efter »Næste:«. Et optaget felt eller et klik, når spillet er slut, besvares med en besked og ændrer ingenting.</translation>
    </message>
    <message>
        <source>Against the computer or a friend</source>
        <translation>Mod computeren eller en ven</translation>
    </message>
    <message>
        <source>&quot;Human VS CPU&quot;, the mode at start: you play against the computer, which answers each of your moves at once. &quot;Human VS Human&quot;: two people take turns at this window. The mode can change in the middle of a game; the board stays.</source>
        <translation>»Mod computeren«, tilstanden ved start: Du spiller mod computeren, som straks besvarer hvert af dine træk. »To spillere«: To personer skiftes til at spille ved dette vindue. Tilstanden kan skiftes midt i et spil; brættet bliver stående.</translation>
    </message>
    <message>
        <source>The levels</source>
        <translation>Niveauerne</translation>
    </message>
    <message>
        <source>The slider sets how the computer plays, from &quot;Easy&quot; (level 0) to &quot;Hard&quot; (level 3, the level at start):</source>
        <translation>Skyderen bestemmer, hvordan computeren spiller, fra »Let« (niveau 0) til »Svær« (niveau 3, niveauet ved start):</translation>
    </message>
    <message>
        <source>Who starts, and with which mark</source>
        <translation>Hvem begynder, og med hvilket tegn</translation>
    </message>
    <message>
        <source>&quot;Reset&quot;, or %1, starts a new game. It opens with the mark the last game ended on, so the next game may start with O rather than X: the mark after &quot;Next:&quot; is the one the first move writes.</source>
        <translation>»Start forfra« eller %1 starter et nyt spil. Det begynder med det tegn, som det sidste spil sluttede på, så det næste spil kan begynde med O i stedet for X: Tegnet efter »Næste:« er det, som det første træk skriver.</translation>
    </message>
    <message>
        <source>When &quot;CPU starts&quot; is ticked, the computer makes the first move of every new game. Ticking or unticking it starts a new game.</source>
        <translation>Når »Computer starter« er markeret, gør computeren det første træk i hvert nyt spil. Når feltet markeres eller afmarkeres, begynder et nyt spil.</translation>
    </message>
    <message>
        <source>The log and the computer&apos;s reasoning</source>
        <translation>Loggen og computerens tankegang</translation>
    </message>
    <message>
        <source>The box at the bottom is the computer&apos;s log: as it moves, it lists the strategies it tries, drops or plays, in its own words, and a last line &quot;Anylse:&quot; or &quot;Analyse:&quot; with the board read as a number.</source>
        <translation>Feltet nederst er computerens log: Mens computeren trækker, opremser den med sine egne ord de strategier, den prøver, opgiver eller spiller, og til sidst en linje »Analyse:« med brættet læst som et tal.</translation>
    </message>
    <message>
        <source>The log names a cell by two digits, its row and then its column: &quot;13&quot; is row 1, column 3. Its defence lines check the rows as &quot;Strategy 1&quot; to &quot;Strategy 3&quot; and the columns as &quot;Row 1&quot; to &quot;Row 3&quot;, so &quot;Leak in Row2 found&quot; may mean row 2 or column 2; the reasoning window says which, in plain words.</source>
        <translation>Loggen angiver et felt med to cifre, først rækken og så kolonnen: »13« er række 1, kolonne 3. Dens forsvarslinjer kontrollerer rækkerne som »strategi 1« til »strategi 3« og kolonnerne som »række 1« til »række 3«, så »Hul fundet i række 2« kan betyde række 2 eller kolonne 2; vinduet med tankegangen siger med almindelige ord, hvilken det er.</translation>
    </message>
    <message>
        <source>&quot;Computer&apos;s reasoning&quot; (%1) tells the game in a window of its own, move by move: the level and the strategy of each of the computer&apos;s marks, the cells it weighed, and whether each move, yours too, kept the win or the draw, with the idea behind it: a win missed, a threat not blocked, two lines at once made or allowed, the only move that held the draw. Its last card tells how the game ended.</source>
        <translation>»Computerens tankegang« (%1) gennemgår spillet træk for træk i sit eget vindue: niveauet og strategien bag hvert af computerens tegn, de felter, den overvejede, og om hvert træk, også dine, bevarede sejren eller det uafgjorte resultat, med idéen bag: en overset sejr, en trussel, der ikke blev blokeret, to linjer på én gang, lavet eller tilladt, det eneste træk, der holdt spillet uafgjort. Det sidste kort fortæller, hvordan spillet endte.</translation>
    </message>
    <message>
        <source>Help while you play</source>
        <translation>Hjælp, mens du spiller</translation>
    </message>
    <message>
        <source>%1 gives a hint: the focus moves to the best cell for the side to move, which is ringed until the next move, and a note at the cell names it, with what best play holds from there when it is a win or a loss.</source>
        <translation>%1 giver et tip: Fokus flyttes til det bedste felt for den, der er i trækket; feltet får en ring om sig indtil næste træk, og en note ved feltet nævner det og siger, hvad bedste spil derfra fører til, når det er sejr eller nederlag.</translation>
    </message>
    <message>
        <source>%1 undoes: against the computer your move and its reply, between people one mark; after a new game it brings the last game back whole. %2 redoes.</source>
        <translation>%1 fortryder: mod computeren dit træk og computerens svar, mellem to personer ét tegn; efter et nyt spil henter den hele det sidste spil tilbage. %2 gendanner.</translation>
    </message>
    <message>
        <source>&quot;Score&quot; (%1) shows the wins, draws and losses against the computer at each level, and the games between two people.</source>
        <translation>»Pointtavle« (%1) viser sejre, uafgjorte og nederlag mod computeren på hvert niveau samt partierne mellem to personer.</translation>
    </message>
    <message>
        <source>&quot;Never lose&quot;, in the menu, has the computer play perfectly, so that it never loses: a partner to learn against. The level slider is set aside while it is on, and its games count in a row of their own in the score.</source>
        <translation>»Tab aldrig« i menuen får computeren til at spille perfekt, så den aldrig taber: en modstander at lære af. Niveauskyderen har ingen virkning, så længe indstillingen er slået til, og disse spil tæller i en række for sig på pointtavlen.</translation>
    </message>
    <message>
        <source>%1 reads the whole board row by row, and %2 says the last announcement again, to a screen reader and as a note over the board.</source>
        <translation>%1 læser hele brættet op række for række, og %2 gentager den sidste meddelelse, til skærmlæseren og som en note over brættet.</translation>
    </message>
    <message>
        <source>The menu</source>
        <translation>Menuen</translation>
    </message>
    <message>
        <source>Right-click anywhere in the window but the log, or press the Menu key or %1, for the window&apos;s menu: a new game, undo and redo, the hint, the computer&apos;s reasoning, the options, the score, this help and the list of keys.</source>
        <translation>Højreklik et vilkårligt sted i vinduet undtagen i loggen, eller tryk på Menu-tasten eller %1, for at åbne vinduets menu: nyt spil, fortryd og gendan, tip, computerens tankegang, indstillingerne, pointtavlen, denne hjælp og listen over taster.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;: %2</source>
        <extracomment>A line of How to play&apos;s list of keys: %1 the keys, %2 what they do.</extracomment>
        <translation>&lt;b&gt;%1&lt;/b&gt;: %2</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Taster</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Sådan spiller du</translation>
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
        <translation>Spil feltet med det nummer, i læseretning</translation>
    </message>
    <message>
        <source>Keypad 1 … 9</source>
        <translation>Numerisk tastatur 1 … 9</translation>
    </message>
    <message>
        <source>Play the cell in the keypad&apos;s layout (7 8 9 on top)</source>
        <translation>Spil feltet efter det numeriske tastaturs opstilling (7 8 9 øverst)</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Piletaster</translation>
    </message>
    <message>
        <source>Move between the cells</source>
        <translation>Flyt mellem felterne</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Mellemrum</translation>
    </message>
    <message>
        <source>Play the cell that has the focus</source>
        <translation>Spil feltet, der har fokus</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Move through the controls</source>
        <translation>Gå gennem kontrollerne</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Easy</source>
        <extracomment>Above the level slider&apos;s low end, 23 pixels wide: a word of at most five or six letters. It also names level 0, &quot;Level 0, Easy&quot;.</extracomment>
        <translation>Let</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>Above the level slider&apos;s high end, 23 pixels wide: a word of at most five or six letters. It also names level 3, &quot;Level 3, Hard&quot;.</extracomment>
        <translation>Svær</translation>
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
        <translation>tager midten og spiller derefter langs rækker og kolonner; stærkere end niveau 1, svagere end niveau 2 og 3</translation>
    </message>
    <message>
        <source>takes the first free cell, reading from the top left; the weakest level</source>
        <translation>tager det første frie felt, læst fra øverst til venstre; det svageste niveau</translation>
    </message>
    <message>
        <source>blocks your lines, and takes a corner when it holds the centre; stronger than levels 0 and 1</source>
        <translation>blokerer dine linjer og tager et hjørne, når computeren har midten; stærkere end niveau 0 og 1</translation>
    </message>
    <message>
        <source>completes its own lines, then blocks yours; the strongest level</source>
        <translation>fuldfører sine egne linjer og blokerer derefter dine; det stærkeste niveau</translation>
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
        <translation>Opbygger brættet …</translation>
    </message>
    <message>
        <source>Perfect play</source>
        <extracomment>A line of the computer&apos;s log while &quot;Never lose&quot; is on, in place of its strategies&apos; lines.</extracomment>
        <translation>Perfekt spil</translation>
    </message>
    <message>
        <source>Low Lewel Choice: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Valg på lavt niveau: %1-%2</translation>
    </message>
    <message>
        <source>Check &quot;Nonsenese&quot; stragety: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Kontrollerer strategien »Nonsens«: %1-%2</translation>
    </message>
    <message>
        <source>~ Starting Specialstragety ~</source>
        <translation>~ Starter specialstrategi ~</translation>
    </message>
    <message>
        <source>Specialstragety playable in %1 %2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Specialstrategi spilbar i %1 %2</translation>
    </message>
    <message>
        <source>Specialstragety playable in%1 3</source>
        <extracomment>%1 is the row of a cell in the third column.</extracomment>
        <translation>Specialstrategi spilbar i %1 3</translation>
    </message>
    <message>
        <source>~ Starting defence~</source>
        <translation>~ Starter forsvar ~</translation>
    </message>
    <message>
        <source>Checking Strategy %1 for leaks</source>
        <extracomment>%1 is a row of the board, which the log calls a strategy.</extracomment>
        <translation>Kontrollerer strategi %1 for huller</translation>
    </message>
    <message>
        <source>Checking Row %1 for leaks</source>
        <extracomment>%1 is a column of the board, which the log calls a row.</extracomment>
        <translation>Kontrollerer række %1 for huller</translation>
    </message>
    <message>
        <source>Leak in Row%1 found</source>
        <extracomment>%1 is the row or the column that was checked.</extracomment>
        <translation>Hul fundet i række %1</translation>
    </message>
    <message>
        <source>Checking Strategy 11-22-33 for leaks</source>
        <translation>Kontrollerer strategi 11-22-33 for huller</translation>
    </message>
    <message>
        <source>Leak in Stragety 11-22-33 found!</source>
        <translation>Hul fundet i strategi 11-22-33!</translation>
    </message>
    <message>
        <source>Checking Strategy 13-22-33 for leaks</source>
        <translation>Kontrollerer strategi 13-22-33 for huller</translation>
    </message>
    <message>
        <source>Possibility to defend in: %1</source>
        <extracomment>%1 is the free cell&apos;s place in its row or column.</extracomment>
        <translation>Mulighed for forsvar i: %1</translation>
    </message>
    <message>
        <source>Possibility to defend in: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Mulighed for forsvar i: %1-%2</translation>
    </message>
    <message>
        <source>~ No need of defence ~</source>
        <translation>~ Intet behov for forsvar ~</translation>
    </message>
    <message>
        <source>~ Starting Cross strageties ~</source>
        <translation>~ Starter krydsstrategier ~</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 13-22-31 inizialised:</source>
        <translation>Strategi »Kryds« 13-22-31 initialiseret:</translation>
    </message>
    <message>
        <source>Playing Stragety 13-22-31</source>
        <translation>Spiller strategi 13-22-31</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 13-22-31 canceled!</source>
        <translation>Strategi »Kryds« 13-22-31 annulleret!</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 31-13-13 inizialised:</source>
        <translation>Strategi »Kryds« 31-13-13 initialiseret:</translation>
    </message>
    <message>
        <source>Playing Stragety 31-13-13</source>
        <translation>Spiller strategi 31-13-13</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 31-13-13 canceled</source>
        <translation>Strategi »Kryds« 31-13-13 annulleret</translation>
    </message>
    <message>
        <source>Stragety 33-11-11 inizialised:</source>
        <translation>Strategi 33-11-11 initialiseret:</translation>
    </message>
    <message>
        <source>Playing Stragety 11-22-33</source>
        <translation>Spiller strategi 11-22-33</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 33-11-11 canceled</source>
        <translation>Strategi »Kryds« 33-11-11 annulleret</translation>
    </message>
    <message>
        <source>Stragety 11-33-33 inizialised:</source>
        <translation>Strategi 11-33-33 initialiseret:</translation>
    </message>
    <message>
        <source>Playing Stragety 11-33-33</source>
        <translation>Spiller strategi 11-33-33</translation>
    </message>
    <message>
        <source>~ Cross-Stragety failed! ~</source>
        <translation>~ Krydsstrategi mislykkedes! ~</translation>
    </message>
    <message>
        <source>~ Starting stragety &quot;Horizontal&quot; ~</source>
        <translation>~ Starter strategien »Vandret« ~</translation>
    </message>
    <message>
        <source>Playing stragety &quot;Horizontal&quot; in %1</source>
        <extracomment>%1 is a row of the board.</extracomment>
        <translation>Spiller strategien »Vandret« i %1</translation>
    </message>
    <message>
        <source>~ Stragety &quot;Horizontal&quot; failed ~</source>
        <translation>~ Strategien »Vandret« mislykkedes ~</translation>
    </message>
    <message>
        <source>~ Begin stragety &quot;Vertical&quot; ~</source>
        <translation>~ Begynder strategien »Lodret« ~</translation>
    </message>
    <message>
        <source>Playing Stragety &quot;Vertical&quot; in %1</source>
        <extracomment>%1 is a column of the board.</extracomment>
        <translation>Spiller strategien »Lodret« i %1</translation>
    </message>
    <message>
        <source>~ Strategy &quot;Vertical&quot; failed ~</source>
        <translation>~ Strategien »Lodret« mislykkedes ~</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Fild is already occupied!</source>
        <extracomment>A click on a cell that already holds a mark.</extracomment>
        <translation>Feltet er allerede optaget!</translation>
    </message>
    <message>
        <source>The game has ended!</source>
        <extracomment>A click on the board after the game has ended.</extracomment>
        <translation>Spillet er slut!</translation>
    </message>
    <message>
        <source>A new game will be started!</source>
        <translation>Et nyt spil startes!</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>Board</source>
        <translation>Spillebræt</translation>
    </message>
    <message>
        <source>Computer&apos;s log</source>
        <translation>Computerens log</translation>
    </message>
    <message>
        <source>Computer&apos;s log, up and down</source>
        <translation>Computerens log, op og ned</translation>
    </message>
    <message>
        <source>Computer&apos;s log, left and right</source>
        <translation>Computerens log, venstre og højre</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a free cell holds.</extracomment>
        <translation>tomt</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell of the board; %3 is its mark or &quot;empty&quot;.</extracomment>
        <translation>Række %1, kolonne %2: %3</translation>
    </message>
    <message>
        <source>placed by the computer</source>
        <translation>sat af computeren</translation>
    </message>
    <message>
        <source>Winning line, %1</source>
        <translation>Vinderlinje, %1</translation>
    </message>
    <message>
        <source>Winning line</source>
        <translation>Vinderlinje</translation>
    </message>
    <message>
        <source>No result yet</source>
        <translation>Intet resultat endnu</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <translation>Resultat: %1</translation>
    </message>
    <message>
        <source>Next mark: %1</source>
        <translation>Næste tegn: %1</translation>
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
        <translation>Fuldførte sin egen linje: række %1</translation>
    </message>
    <message>
        <source>Completed its own line: column %1</source>
        <translation>Fuldførte sin egen linje: kolonne %1</translation>
    </message>
    <message>
        <source>Completed a line at %1 and won</source>
        <translation>Fuldførte en linje i %1 og vandt</translation>
    </message>
    <message>
        <source>Blocked your line in row %1 at column %2</source>
        <translation>Blokerede din linje i række %1 ved kolonne %2</translation>
    </message>
    <message>
        <source>Blocked your line in column %1 at row %2</source>
        <translation>Blokerede din linje i kolonne %1 ved række %2</translation>
    </message>
    <message>
        <source>Blocked your line on the diagonal from top left at %1</source>
        <translation>Blokerede din linje på diagonalen fra øverst til venstre i %1</translation>
    </message>
    <message>
        <source>Blocked your line on the diagonal from top right at %1</source>
        <translation>Blokerede din linje på diagonalen fra øverst til højre i %1</translation>
    </message>
    <message>
        <source>Took the corner at %1: its opposite corner was free</source>
        <translation>Tog hjørnet i %1: Det modsatte hjørne var frit</translation>
    </message>
    <message>
        <source>Took the corner at %1</source>
        <translation>Tog hjørnet i %1</translation>
    </message>
    <message>
        <source>Took the corner at %1: it already held the opposite corner, at %2</source>
        <translation>Tog hjørnet i %1: Computeren havde allerede det modsatte hjørne, i %2</translation>
    </message>
    <message>
        <source>Started on row %1, which was empty: %2</source>
        <translation>Begyndte på række %1, som var tom: %2</translation>
    </message>
    <message>
        <source>Built on its own mark in column %1: %2</source>
        <translation>Byggede videre på sit eget tegn i kolonne %1: %2</translation>
    </message>
    <message>
        <source>Built on its own mark in row %1: %2</source>
        <translation>Byggede videre på sit eget tegn i række %1: %2</translation>
    </message>
    <message>
        <source>Perfect play: won at %1</source>
        <translation>Perfekt spil: vandt i %1</translation>
    </message>
    <message>
        <source>Perfect play: kept the win</source>
        <translation>Perfekt spil: bevarede sejren</translation>
    </message>
    <message>
        <source>Perfect play: held out as long as it could</source>
        <translation>Perfekt spil: holdt stand så længe som muligt</translation>
    </message>
    <message>
        <source>Perfect play: kept the draw</source>
        <translation>Perfekt spil: holdt spillet uafgjort</translation>
    </message>
    <message>
        <source>The board was full: it placed nothing</source>
        <translation>Brættet var fuldt: Computeren satte intet</translation>
    </message>
    <message>
        <source>At level 1 it takes the first free cell: %1</source>
        <translation>På niveau 1 tager computeren det første frie felt: %1</translation>
    </message>
    <message>
        <source>Took the centre: it was free</source>
        <translation>Tog midten: Den var fri</translation>
    </message>
    <message>
        <source>Took the first free cell, %1: nothing else applied</source>
        <translation>Tog det første frie felt, %1: Intet andet passede</translation>
    </message>
    <message>
        <source>first free cell</source>
        <translation>første frie felt</translation>
    </message>
    <message>
        <source>completion</source>
        <translation>fuldførelse</translation>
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
        <translation>kryds</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>vandret</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>lodret</translation>
    </message>
    <message>
        <source>last resort</source>
        <translation>sidste udvej</translation>
    </message>
    <message>
        <source>perfect play</source>
        <translation>perfekt spil</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ingen</translation>
    </message>
    <message>
        <source>A mistake: you could have won at once at %1, completing %2</source>
        <translation>En fejl: Du kunne have vundet med det samme i %1 og fuldført %2</translation>
    </message>
    <message>
        <source>A mistake: it could have won at once at %1, completing %2</source>
        <translation>En fejl: Computeren kunne have vundet med det samme i %1 og fuldført %2</translation>
    </message>
    <message>
        <source>A mistake: %3 could have won at once at %1, completing %2</source>
        <translation>En fejl: %3 kunne have vundet med det samme i %1 og fuldført %2</translation>
    </message>
    <message>
        <source>A mistake: the computer threatened %1, and only %2 stopped it</source>
        <translation>En fejl: Computeren truede med at fuldføre %1, og kun et træk i %2 kunne forhindre det</translation>
    </message>
    <message>
        <source>A mistake: you threatened %1, and only %2 stopped it</source>
        <translation>En fejl: Du truede med at fuldføre %1, og kun et træk i %2 kunne forhindre det</translation>
    </message>
    <message>
        <source>A mistake: %3 threatened %1, and only %2 stopped it</source>
        <translation>En fejl: %3 truede med at fuldføre %1, og kun et træk i %2 kunne forhindre det</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>En fejl: Herefter kunne computeren med et træk i %1 lave to linjer på én gang, %2 og %3, og kun den ene kan blokeres</translation>
    </message>
    <message>
        <source>A mistake: after this you could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>En fejl: Herefter kunne du med et træk i %1 lave to linjer på én gang, %2 og %3, og kun den ene kan blokeres</translation>
    </message>
    <message>
        <source>A mistake: after this %4 could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>En fejl: Herefter kunne %4 med et træk i %1 lave to linjer på én gang, %2 og %3, og kun den ene kan blokeres</translation>
    </message>
    <message>
        <source>A mistake: after this the game can only be drawn; %1 would have kept the win</source>
        <translation>En fejl: Herefter kan spillet kun ende uafgjort; et træk i %1 ville have bevaret sejren</translation>
    </message>
    <message>
        <source>A mistake: after this you could force a win; %1 would have kept the win</source>
        <translation>En fejl: Herefter kunne du tvinge en sejr igennem; et træk i %1 ville have bevaret sejren</translation>
    </message>
    <message>
        <source>A mistake: after this you could force a win; %1 would have held the draw</source>
        <translation>En fejl: Herefter kunne du tvinge en sejr igennem; et træk i %1 ville have holdt spillet uafgjort</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could force a win; %1 would have kept the win</source>
        <translation>En fejl: Herefter kunne computeren tvinge en sejr igennem; et træk i %1 ville have bevaret sejren</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could force a win; %1 would have held the draw</source>
        <translation>En fejl: Herefter kunne computeren tvinge en sejr igennem; et træk i %1 ville have holdt spillet uafgjort</translation>
    </message>
    <message>
        <source>A mistake: after this %2 could force a win; %1 would have kept the win</source>
        <translation>En fejl: Herefter kunne %2 tvinge en sejr igennem; et træk i %1 ville have bevaret sejren</translation>
    </message>
    <message>
        <source>A mistake: after this %2 could force a win; %1 would have held the draw</source>
        <translation>En fejl: Herefter kunne %2 tvinge en sejr igennem; et træk i %1 ville have holdt spillet uafgjort</translation>
    </message>
    <message>
        <source>Completed %1 and won</source>
        <translation>Fuldførte %1 og vandt</translation>
    </message>
    <message>
        <source>Made two lines at once, %1 and %2: only one can be blocked</source>
        <translation>Lavede to linjer på én gang, %1 og %2: Kun den ene kan blokeres</translation>
    </message>
    <message>
        <source>Set up two lines at once: once %1 is blocked at %2, a mark at %3 makes two</source>
        <translation>Lagde op til to linjer på én gang: Når %1 er blokeret i %2, giver et tegn i %3 to linjer</translation>
    </message>
    <message>
        <source>Kept the win</source>
        <translation>Bevarede sejren</translation>
    </message>
    <message>
        <source>Kept the draw: the only move that did</source>
        <translation>Holdt spillet uafgjort: det eneste træk, der kunne</translation>
    </message>
    <message>
        <source>Kept the draw</source>
        <translation>Holdt spillet uafgjort</translation>
    </message>
    <message>
        <source>The game was already lost</source>
        <translation>Spillet var allerede tabt</translation>
    </message>
    <message>
        <source>Result: a draw, the board full and no line complete</source>
        <translation>Resultat: uafgjort, brættet fuldt og ingen linje fuldført</translation>
    </message>
    <message>
        <source>Result: you won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Resultat: Du vandt ved at fuldføre %1 i %2 efter to linjer på én gang i %3</translation>
    </message>
    <message>
        <source>Result: you won, completing %1 at %2</source>
        <translation>Resultat: Du vandt ved at fuldføre %1 i %2</translation>
    </message>
    <message>
        <source>Result: the computer won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Resultat: Computeren vandt ved at fuldføre %1 i %2 efter to linjer på én gang i %3</translation>
    </message>
    <message>
        <source>Result: the computer won, completing %1 at %2</source>
        <translation>Resultat: Computeren vandt ved at fuldføre %1 i %2</translation>
    </message>
    <message>
        <source>Result: %4 won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Resultat: %4 vandt ved at fuldføre %1 i %2 efter to linjer på én gang i %3</translation>
    </message>
    <message>
        <source>Result: %3 won, completing %1 at %2</source>
        <translation>Resultat: %3 vandt ved at fuldføre %1 i %2</translation>
    </message>
</context>
<context>
    <name>ReasoningWindow</name>
    <message>
        <source>Move %1: the computer played %2 in %3 at level %4, strategy: %5</source>
        <translation>Træk %1: Computeren spillede %2 i %3 på niveau %4, strategi: %5</translation>
    </message>
    <message>
        <source>Move %1: you played %2 in %3</source>
        <translation>Træk %1: Du spillede %2 i %3</translation>
    </message>
    <message>
        <source>Move %1: %2 played in %3</source>
        <translation>Træk %1: %2 spillede i %3</translation>
    </message>
    <message>
        <source>The game&apos;s first mistake</source>
        <translation>Spillets første fejl</translation>
    </message>
    <message>
        <source>Computer&apos;s reasoning</source>
        <translation>Computerens tankegang</translation>
    </message>
    <message>
        <source>On each small board: the cell played is framed, the cells the computer weighed are shaded, and a better cell is drawn dashed.</source>
        <translation>På hvert lille bræt er det spillede felt indrammet, de felter, computeren overvejede, er skraverede, og et bedre felt er tegnet stiplet.</translation>
    </message>
    <message>
        <source>&amp;Show the log&apos;s lines</source>
        <translation>&amp;Vis loggens linjer</translation>
    </message>
    <message>
        <source>Each card with the lines the computer wrote to its log for that move</source>
        <translation>Hvert kort med de linjer, computeren skrev i sin log ved det træk</translation>
    </message>
    <message>
        <source>Moves of this game</source>
        <translation>Træk i dette spil</translation>
    </message>
    <message>
        <source>Human VS Human: the computer does not play</source>
        <translation>To spillere: Computeren spiller ikke med</translation>
    </message>
    <message>
        <source>Human VS CPU, the computer playing perfectly: Never lose</source>
        <translation>Mod computeren, der spiller perfekt: Tab aldrig</translation>
    </message>
    <message>
        <source>Human VS CPU, the computer at level %1</source>
        <translation>Mod computeren på niveau %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1. The game&apos;s first mistake</source>
        <translation>%1. Spillets første fejl</translation>
    </message>
    <message>
        <source>No moves yet in this game.</source>
        <translation>Endnu ingen træk i dette spil.</translation>
    </message>
    <message>
        <source>No mistake so far: every move kept what the position held.</source>
        <translation>Ingen fejl indtil nu: Hvert træk bevarede det, stillingen gav.</translation>
    </message>
    <message>
        <source>The first mistake: move %1, %2 in %3.</source>
        <translation>Første fejl: træk %1, %2 i %3.</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>%1 has won</source>
        <extracomment>The result, in large letters under the board; %1 is the mark &quot;X&quot; or &quot;O&quot;.</extracomment>
        <translation>%1 har vundet</translation>
    </message>
    <message>
        <source>Nobody has won</source>
        <translation>Ingen har vundet</translation>
    </message>
    <message>
        <source>%1 has won!</source>
        <extracomment>The result between two people, in large letters under the board; %1 is the mark &quot;X&quot; or &quot;O&quot;.</extracomment>
        <translation>%1 har vundet!</translation>
    </message>
    <message>
        <source>Nobody has won!</source>
        <translation>Ingen har vundet!</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>Against the computer</source>
        <translation>Mod computeren</translation>
    </message>
    <message>
        <source>Between two people</source>
        <translation>Mellem to personer</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A row of the score as a screen reader reads it: %1 the row (&quot;Level 3, Hard&quot;), %2 its first count (&quot;you won 1&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pointtavle</translation>
    </message>
    <message>
        <source>You won</source>
        <translation>Du vandt</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Uafgjort</translation>
    </message>
    <message>
        <source>The computer won</source>
        <translation>Computeren vandt</translation>
    </message>
    <message>
        <source>Never lose</source>
        <extracomment>The score&apos;s row of the games played while &quot;Never lose&quot; was on.</extracomment>
        <translation>Tab aldrig</translation>
    </message>
    <message>
        <source>X won</source>
        <translation>X vandt</translation>
    </message>
    <message>
        <source>O won</source>
        <translation>O vandt</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partier</translation>
    </message>
    <message>
        <source>you won %1</source>
        <extracomment>A count of the score, read aloud: &quot;you won 1&quot;.</extracomment>
        <translation>du vandt %1</translation>
    </message>
    <message>
        <source>drawn %1</source>
        <extracomment>A count of the score, read aloud: &quot;drawn 0&quot;.</extracomment>
        <translation>uafgjort %1</translation>
    </message>
    <message>
        <source>the computer won %1</source>
        <extracomment>A count of the score, read aloud: &quot;the computer won 0&quot;.</extracomment>
        <translation>computeren vandt %1</translation>
    </message>
    <message>
        <source>X won %1</source>
        <extracomment>A count of the score, read aloud: &quot;X won 1&quot;.</extracomment>
        <translation>X vandt %1</translation>
    </message>
    <message>
        <source>O won %1</source>
        <extracomment>A count of the score, read aloud: &quot;O won 0&quot;.</extracomment>
        <translation>O vandt %1</translation>
    </message>
    <message>
        <source>&amp;Reset scores</source>
        <extracomment>The score dialog&apos;s button; &amp; marks its access letter.</extracomment>
        <translation>&amp;Nulstil pointtavlen</translation>
    </message>
    <message>
        <source>Reset scores</source>
        <translation>Nulstil pointtavlen</translation>
    </message>
    <message>
        <source>Set every count of the score back to 0? This cannot be undone.</source>
        <translation>Sæt alle tal på pointtavlen tilbage til 0? Dette kan ikke fortrydes.</translation>
    </message>
    <message>
        <source>The score is reset: every count is 0.</source>
        <translation>Pointtavlen er nulstillet: Alle tal er 0.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quoxel: the settings in %1 are not a regular file; the game starts as new and leaves it as it is</source>
        <translation>quoxel: indstillingerne i %1 er ikke en almindelig fil; spillet starter med standardindstillinger og lader den være, som den er</translation>
    </message>
    <message>
        <source>quoxel: the settings in %1 are larger than the game ever writes; the game starts as new and leaves them as they are</source>
        <translation>quoxel: indstillingerne i %1 er større, end spillet nogensinde skriver; spillet starter med standardindstillinger og lader dem være, som de er</translation>
    </message>
    <message>
        <source>quoxel: cannot read the settings in %1; the game starts as new</source>
        <translation>quoxel: kan ikke læse indstillingerne i %1; spillet starter med standardindstillinger</translation>
    </message>
    <message>
        <source>quoxel: cannot keep the settings in %1 (%2); the change is not saved</source>
        <translation>quoxel: kan ikke gemme indstillingerne i %1 (%2); ændringen er ikke gemt</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>%1, row %2 column %3</source>
        <extracomment>A mark just written; %1 is &quot;X&quot; or &quot;O&quot;, %2 and %3 the cell&apos;s row and column.</extracomment>
        <translation>%1, række %2, kolonne %3</translation>
    </message>
    <message>
        <source>Computer: %1, row %2 column %3</source>
        <extracomment>The computer&apos;s reply; %1 is &quot;X&quot; or &quot;O&quot;, %2 and %3 the cell&apos;s row and column.</extracomment>
        <translation>Computer: %1, række %2, kolonne %3</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Uafgjort</translation>
    </message>
    <message>
        <source>The computer wins: %1</source>
        <translation>Computeren vinder: %1</translation>
    </message>
    <message>
        <source>You win: %1</source>
        <translation>Du vinder: %1</translation>
    </message>
    <message>
        <source>%1 wins: %2</source>
        <translation>%1 vinder: %2</translation>
    </message>
    <message>
        <source>%1 to play</source>
        <translation>%1 er i trækket</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>tomt</translation>
    </message>
    <message>
        <source>Row %1: %2, %3, %4</source>
        <translation>Række %1: %2, %3, %4</translation>
    </message>
    <message>
        <source>Hint: %1. Played well from here, this wins</source>
        <extracomment>A hint where the side to move can force a win; %1 is the cell.</extracomment>
        <translation>Tip: %1. Med godt spil herfra vinder dette træk</translation>
    </message>
    <message>
        <source>Hint: %1. The game is lost against best play; this holds out longest</source>
        <extracomment>A hint where best play by the other side wins whatever is played; %1 is the cell.</extracomment>
        <translation>Tip: %1. Spillet er tabt mod bedste spil; dette træk holder længst stand</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Tip: %1</translation>
    </message>
    <message>
        <source>No hint: the game is over</source>
        <translation>Intet tip: Spillet er slut</translation>
    </message>
    <message>
        <source>No hint: the board is full</source>
        <translation>Intet tip: Brættet er fuldt</translation>
    </message>
    <message>
        <source>Nothing has been said yet</source>
        <translation>Der er ikke sagt noget endnu</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nyt spil</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <extracomment>%1 is the marks taken back: &quot;X, row 2 column 2; O, row 1 column 1&quot;.</extracomment>
        <translation>Fortrudt: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <extracomment>%1 is the marks put back: &quot;X, row 2 column 2; O, row 1 column 1&quot;.</extracomment>
        <translation>Gendannet: %1</translation>
    </message>
    <message>
        <source>%1: on</source>
        <extracomment>%1 is an option of the menu, just ticked: &quot;Never lose: on&quot;.</extracomment>
        <translation>%1: til</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>%1 is an option of the menu, just unticked: &quot;Never lose: off&quot;.</extracomment>
        <translation>%1: fra</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>række %1, kolonne %2</translation>
    </message>
    <message>
        <source>diagonal from top left</source>
        <translation>diagonalen fra øverst til venstre</translation>
    </message>
    <message>
        <source>diagonal from top right</source>
        <translation>diagonalen fra øverst til højre</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>række %1</translation>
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
        <translation>Dine indstillinger og pointtavlen kan ikke gemmes: %1. Spillet fortsætter og prøver igen ved hver ændring.</translation>
    </message>
    <message>
        <source>Your settings and score are kept again.</source>
        <translation>Dine indstillinger og pointtavlen gemmes igen.</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>Right-click or press the Menu key for the menu</source>
        <translation>Højreklik eller tryk på Menu-tasten for at åbne menuen</translation>
    </message>
    <message>
        <source>Two people take turns at this window</source>
        <translation>To personer skiftes til at spille ved dette vindue</translation>
    </message>
    <message>
        <source>You play against the computer</source>
        <translation>Du spiller mod computeren</translation>
    </message>
    <message>
        <source>The computer makes the first move of every new game; a change starts a new game</source>
        <translation>Computeren gør det første træk i hvert nyt spil; en ændring starter et nyt spil</translation>
    </message>
    <message>
        <source>Start a new game; Undo brings this one back</source>
        <translation>Start et nyt spil; Fortryd henter dette spil tilbage</translation>
    </message>
    <message>
        <source>The computer&apos;s reasoning in this game, line by line</source>
        <translation>Computerens tankegang i dette spil, linje for linje</translation>
    </message>
    <message>
        <source>The mark the next move writes</source>
        <translation>Det tegn, som næste træk skriver</translation>
    </message>
    <message>
        <source>The level does not apply while &quot;Never lose&quot; is on: the computer plays perfectly</source>
        <translation>Niveauet gælder ikke, mens »Tab aldrig« er slået til: Computeren spiller perfekt</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Spiel</source>
        <extracomment>The title of the group of options beside the board (the English text is German for &quot;game&quot;).</extracomment>
        <translation>Spil</translation>
    </message>
    <message>
        <source>Human VS Human</source>
        <extracomment>A radio button 121 pixels wide, its circle included.</extracomment>
        <translation>To spillere</translation>
    </message>
    <message>
        <source>Human VS CPU</source>
        <extracomment>A radio button 97 pixels wide, its circle included.</extracomment>
        <translation>Mod computeren</translation>
    </message>
    <message>
        <source>CPU starts</source>
        <extracomment>A check box 89 pixels wide, its box included: the computer makes the first move of every game.</extracomment>
        <translation>Computer starter</translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>Above the computer&apos;s level slider, 29 pixels wide.</extracomment>
        <translation>Niveau:</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>The button that starts a new game.</extracomment>
        <translation>Start forfra</translation>
    </message>
    <message>
        <source>Next:</source>
        <extracomment>In large letters before the mark that is played next, 80 pixels wide: a short word.</extracomment>
        <translation>Næste:</translation>
    </message>
</context>
</TS>
