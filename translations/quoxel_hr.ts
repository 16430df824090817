<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr" sourcelanguage="en">
<context>
    <name>Actions</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tipkovnički prečaci</translation>
    </message>
    <message>
        <source>About Quoxel</source>
        <translation>O programu Quoxel</translation>
    </message>
    <message>
        <source>Noughts and crosses against a friend or the computer.</source>
        <translation>Križić-kružić protiv prijatelja ili računala.</translation>
    </message>
    <message>
        <source>MIT licence. Copyright (c) 2026 The Quoxel developers.</source>
        <translation>Licencija MIT. Copyright (c) 2026 Razvijatelji programa Quoxel.</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nova igra</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Poništi</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>Savj&amp;et</translation>
    </message>
    <message>
        <source>Read the &amp;board</source>
        <translation>Pročitaj p&amp;loču</translation>
    </message>
    <message>
        <source>Sa&amp;y that again</source>
        <translation>Izgovori još &amp;jednom</translation>
    </message>
    <message>
        <source>&amp;Computer&apos;s reasoning</source>
        <translation>Razmišljanje rač&amp;unala</translation>
    </message>
    <message>
        <source>Show the computer&apos;s &amp;last move</source>
        <translation>Prikaži poslje&amp;dnji potez računala</translation>
    </message>
    <message>
        <source>&amp;Pause before the computer replies</source>
        <translation>Stan&amp;ka prije odgovora računala</translation>
    </message>
    <message>
        <source>Ne&amp;ver lose</source>
        <translation>Nikad ne &amp;gubi</translation>
    </message>
    <message>
        <source>&amp;Score</source>
        <translation>Re&amp;zultat</translation>
    </message>
    <message>
        <source>Re&amp;member my settings</source>
        <translation>Zapamti &amp;moje postavke</translation>
    </message>
    <message>
        <source>Ho&amp;w to play</source>
        <translation>Kako igr&amp;ati</translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation>&amp;Tipkovnički prečaci</translation>
    </message>
    <message>
        <source>&amp;About Quoxel</source>
        <translation>&amp;O programu Quoxel</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Izlaz</translation>
    </message>
    <message>
        <source>Open this window&apos;s menu</source>
        <translation>Otvori izbornik ovog prozora</translation>
    </message>
    <message>
        <source>R&amp;edo</source>
        <translation>Pono&amp;vi</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Widget style: Fusion, Windows, ...</source>
        <translation>Stil elemenata sučelja: Fusion, Windows, …</translation>
    </message>
    <message>
        <source>A Qt style sheet for the window.</source>
        <translation>Qt list stilova za prozor.</translation>
    </message>
    <message>
        <source>Print how many widgets were left at exit.</source>
        <translation>Pri izlasku ispiši koliko je elemenata sučelja preostalo.</translation>
    </message>
    <message>
        <source>Noughts and crosses against a friend or the computer.</source>
        <translation>Križić-kružić protiv prijatelja ili računala.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Neočekivani argument „%1“.</translation>
    </message>
    <message>
        <source>quoxel: %1 Try &apos;quoxel --help&apos;.</source>
        <translation>quoxel: %1 Pokušajte „quoxel --help“.</translation>
    </message>
    <message>
        <source>the platform %1 with no display (DISPLAY is not set)</source>
        <extracomment>A platform tried, put after &quot;with&quot; in &quot;quoxel: cannot open a window with %1&quot;.</extracomment>
        <translation>platformi %1 bez zaslona (varijabla DISPLAY nije postavljena)</translation>
    </message>
    <message>
        <source>the platform %1 on the display %2</source>
        <extracomment>A platform tried, %2 the display&apos;s name (&quot;:0&quot;, &quot;wayland-0&quot;).</extracomment>
        <translation>platformi %1 na zaslonu %2</translation>
    </message>
    <message>
        <source>the platform %1</source>
        <translation>platformi %1</translation>
    </message>
    <message>
        <source>%1, nor with %2</source>
        <extracomment>Two or more platforms tried: %1 those before (itself this text where three were tried), %2 the next one.</extracomment>
        <translation>%1 ni na %2</translation>
    </message>
    <message>
        <source>quoxel: cannot open a window with %1</source>
        <translation>quoxel: nije moguće otvoriti prozor na %1</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a scale factor from 0.1 to 10; ignored</source>
        <translation>quoxel: %1=%2 nije faktor skaliranja od 0,1 do 10; zanemareno</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a list of scale factors from 0.1 to 10; ignored</source>
        <translation>quoxel: %1=%2 nije popis faktora skaliranja od 0,1 do 10; zanemareno</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a DPI from 10 to 960; ignored</source>
        <translation>quoxel: %1=%2 nije vrijednost DPI od 10 do 960; zanemareno</translation>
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
        <translation>Igra</translation>
    </message>
    <message>
        <source>Two sides write X and O on the board in turn. The first to fill a row, a column or a diagonal with its mark wins; a full board without such a line is a draw, &quot;Nobody has won&quot;.</source>
        <translation>Dvije strane naizmjence upisuju X i O na ploču. Pobjeđuje ona koja prva svojim znakom ispuni redak, stupac ili dijagonalu; puna ploča bez takve linije znači neriješeno, „Nitko nije pobijedio“.</translation>
    </message>
    <message>
        <source>Click a free cell, or press its digit (1 to 9 in reading order, the keypad as it is laid out), to write the mark shown after &quot;Next:&quot;. A taken cell, or a click once the game is over, is answered by a message and changes nothing.</source>
        <translation>Kliknite slobodno polje ili pritisnite njegovu znamenku (1 do 9 redom čitanja, na numeričkoj tipkovnici prema njezinu rasporedu) kako biste upisali znak prikazan iza „Na potezu:“. Klik na zauzeto polje ili klik nakon završetka igre donosi samo poruku i ništa ne mijenja.</translation>
    </message>
    <message>
        <source>Against the computer or a friend</source>
        <translation>Protiv računala ili prijatelja</translation>
    </message>
    <message>
        <source>&quot;Human VS CPU&quot;, the mode at start: you play against the computer, which answers each of your moves at once. &quot;Human VS Human&quot;: two people take turns at this window. The mode can change in the middle of a game; the board stays.</source>
        <translation>„Protiv računala“, način pri pokretanju: igrate protiv računala, koje odmah odgovara na svaki vaš potez. „Dva igrača“: dvije osobe naizmjence igraju za ovim prozorom. Način se može promijeniti usred igre; ploča ostaje.</translation>
    </message>
    <message>
        <source>The levels</source>
        <translation>Razine</translation>
    </message>
    <message>
        <source>The slider sets how the computer plays, from &quot;Easy&quot; (level 0) to &quot;Hard&quot; (level 3, the level at start):</source>
        <translation>Klizač određuje kako računalo igra, od „Laka“ (razina 0) do „Teška“ (razina 3, razina pri pokretanju):</translation>
    </message>
    <message>
        <source>Who starts, and with which mark</source>
        <translation>Tko počinje i kojim znakom</translation>
    </message>
    <message>
        <source>&quot;Reset&quot;, or %1, starts a new game. It opens with the mark the last game ended on, so the next game may start with O rather than X: the mark after &quot;Next:&quot; is the one the first move writes.</source>
        <translation>„Ispočetka“ ili %1 započinje novu igru. Ona počinje znakom na kojem je završila prošla igra, pa sljedeća igra može početi s O umjesto s X: znak iza „Na potezu:“ onaj je koji upisuje prvi potez.</translation>
    </message>
    <message>
        <source>When &quot;CPU starts&quot; is ticked, the computer makes the first move of every new game. Ticking or unticking it starts a new game.</source>
        <translation>Kad je označeno „Računalo počinje“, računalo povlači prvi potez svake nove igre. Označavanje ili uklanjanje oznake započinje novu igru.</translation>
    </message>
    <message>
        <source>The log and the computer&apos;s reasoning</source>
        <translation>Zapisnik i razmišljanje računala</translation>
    </message>
    <message>
        <source>The box at the bottom is the computer&apos;s log: as it moves, it lists the strategies it tries, drops or plays, in its own words, and a last line &quot;Anylse:&quot; or &quot;Analyse:&quot; with the board read as a number.</source>
        <translation>Okvir na dnu zapisnik je računala: dok vuče potez, svojim riječima navodi strategije koje pokušava, odbacuje ili igra, a na kraju redak „Analiza:“ s pločom pročitanom kao broj.</translation>
    </message>
    <message>
        <source>The log names a cell by two digits, its row and then its column: &quot;13&quot; is row 1, column 3. Its defence lines check the rows as &quot;Strategy 1&quot; to &quot;Strategy 3&quot; and the columns as &quot;Row 1&quot; to &quot;Row 3&quot;, so &quot;Leak in Row2 found&quot; may mean row 2 or column 2; the reasoning window says which, in plain words.</source>
        <translation>Zapisnik označava polje dvjema znamenkama, prvo redak pa stupac: „13“ je redak 1, stupac 3. Pri obrani provjerava retke kao „strategiju 1“ do „strategiju 3“, a stupce kao „red 1“ do „red 3“, pa „Pronađena rupa u redu 2“ može značiti redak 2 ili stupac 2; prozor razmišljanja to kaže jasnim riječima.</translation>
    </message>
    <message>
        <source>&quot;Computer&apos;s reasoning&quot; (%1) tells the game in a window of its own, move by move: the level and the strategy of each of the computer&apos;s marks, the cells it weighed, and whether each move, yours too, kept the win or the draw, with the idea behind it: a win missed, a threat not blocked, two lines at once made or allowed, the only move that held the draw. Its last card tells how the game ended.</source>
        <translation>„Razmišljanje računala“ (%1) u zasebnom prozoru prepričava igru potez po potez: razinu i strategiju svakog znaka računala, polja koja je razmatralo te je li svaki potez, i vaš, sačuvao pobjedu ili neriješeno, s idejom iza njega: propuštena pobjeda, neblokirana prijetnja, dvije linije odjednom stvorene ili dopuštene, jedini potez koji je zadržao neriješeno. Posljednja kartica kaže kako je igra završila.</translation>
    </message>
    <message>
        <source>Help while you play</source>
        <translation>Pomoć tijekom igre</translation>
    </message>
    <message>
        <source>%1 gives a hint: the focus moves to the best cell for the side to move, which is ringed until the next move, and a note at the cell names it, with what best play holds from there when it is a win or a loss.</source>
        <translation>%1 daje savjet: fokus prelazi na najbolje polje za stranu koja je na potezu, koje ostaje zaokruženo do sljedećeg poteza, a napomena uz polje imenuje ga i, ako najbolja igra odande vodi do pobjede ili poraza, kaže i to.</translation>
    </message>
    <message>
        <source>%1 undoes: against the computer your move and its reply, between people one mark; after a new game it brings the last game back whole. %2 redoes.</source>
        <translation>%1 poništava: protiv računala vaš potez i njegov odgovor, između dvoje ljudi jedan znak; nakon nove igre vraća cijelu prošlu igru. %2 ponavlja poništeno.</translation>
    </message>
    <message>
        <source>&quot;Score&quot; (%1) shows the wins, draws and losses against the computer at each level, and the games between two people.</source>
        <translation>„Rezultat“ (%1) prikazuje pobjede, neriješene igre i poraze protiv računala na svakoj razini te igre između dvoje ljudi.</translation>
    </message>
    <message>
        <source>&quot;Never lose&quot;, in the menu, has the computer play perfectly, so that it never loses: a partner to learn against. The level slider is set aside while it is on, and its games count in a row of their own in the score.</source>
        <translation>„Nikad ne gubi“ u izborniku uključuje savršenu igru računala, koje tako nikad ne gubi: partner za učenje. Dok je uključeno, klizač razine nema učinka, a takve se igre u rezultatu broje u zasebnom retku.</translation>
    </message>
    <message>
        <source>%1 reads the whole board row by row, and %2 says the last announcement again, to a screen reader and as a note over the board.</source>
        <translation>%1 čita cijelu ploču redak po redak, a %2 još jednom izgovara posljednju najavu, čitaču zaslona i kao napomenu iznad ploče.</translation>
    </message>
    <message>
        <source>The menu</source>
        <translation>Izbornik</translation>
    </message>
    <message>
        <source>Right-click anywhere in the window but the log, or press the Menu key or %1, for the window&apos;s menu: a new game, undo and redo, the hint, the computer&apos;s reasoning, the options, the score, this help and the list of keys.</source>
        <translation>Desnom tipkom miša kliknite bilo gdje u prozoru osim zapisnika ili pritisnite tipku Menu ili %1 za izbornik prozora: nova igra, poništavanje i ponavljanje, savjet, razmišljanje računala, opcije, rezultat, ova pomoć i popis tipki.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;: %2</source>
        <extracomment>A line of How to play&apos;s list of keys: %1 the keys, %2 what they do.</extracomment>
        <translation>&lt;b&gt;%1&lt;/b&gt;: %2</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tipke</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Kako igrati</translation>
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
        <translation>Odigraj polje s tim brojem, redom čitanja</translation>
    </message>
    <message>
        <source>Keypad 1 … 9</source>
        <translation>Numerička tipkovnica 1 … 9</translation>
    </message>
    <message>
        <source>Play the cell in the keypad&apos;s layout (7 8 9 on top)</source>
        <translation>Odigraj polje prema rasporedu numeričke tipkovnice (7 8 9 gore)</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Tipke sa strelicama</translation>
    </message>
    <message>
        <source>Move between the cells</source>
        <translation>Kretanje između polja</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Razmaknica</translation>
    </message>
    <message>
        <source>Play the cell that has the focus</source>
        <translation>Odigraj polje koje ima fokus</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Move through the controls</source>
        <translation>Kretanje kroz kontrole</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Easy</source>
        <extracomment>Above the level slider&apos;s low end, 23 pixels wide: a word of at most five or six letters. It also names level 0, &quot;Level 0, Easy&quot;.</extracomment>
        <translation>Laka</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>Above the level slider&apos;s high end, 23 pixels wide: a word of at most five or six letters. It also names level 3, &quot;Level 3, Hard&quot;.</extracomment>
        <translation>Teška</translation>
    </message>
    <message>
        <source>Level %1, %2</source>
        <extracomment>A level at an end of the slider: %1 its number, %2 the word at that end (&quot;Easy&quot;, &quot;Hard&quot;).</extracomment>
        <translation>Razina %1 (%2)</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Razina %1</translation>
    </message>
    <message>
        <source>takes the centre, then plays along rows and columns; stronger than level 1, weaker than levels 2 and 3</source>
        <translation>zauzima središte, zatim igra duž redaka i stupaca; jača od razine 1, slabija od razina 2 i 3</translation>
    </message>
    <message>
        <source>takes the first free cell, reading from the top left; the weakest level</source>
        <translation>zauzima prvo slobodno polje, brojeći odozgo slijeva; najslabija razina</translation>
    </message>
    <message>
        <source>blocks your lines, and takes a corner when it holds the centre; stronger than levels 0 and 1</source>
        <translation>blokira vaše linije i zauzima kut kad drži središte; jača od razina 0 i 1</translation>
    </message>
    <message>
        <source>completes its own lines, then blocks yours; the strongest level</source>
        <translation>dovršava vlastite linije, zatim blokira vaše; najjača razina</translation>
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
        <translation>Analiza: %1</translation>
    </message>
    <message>
        <source>Anylse: %1</source>
        <extracomment>The computer&apos;s log; %1 is the board read as one number.</extracomment>
        <translation>Analiza: %1</translation>
    </message>
    <message>
        <source>Building Field...</source>
        <translation>Postavljam ploču…</translation>
    </message>
    <message>
        <source>Perfect play</source>
        <extracomment>A line of the computer&apos;s log while &quot;Never lose&quot; is on, in place of its strategies&apos; lines.</extracomment>
        <translation>Savršena igra</translation>
    </message>
    <message>
        <source>Low Lewel Choice: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Izbor niske razine: %1-%2</translation>
    </message>
    <message>
        <source>Check &quot;Nonsenese&quot; stragety: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Provjeravam strategiju „Besmislica“: %1-%2</translation>
    </message>
    <message>
        <source>~ Starting Specialstragety ~</source>
        <translation>~ Pokrećem posebnu strategiju ~</translation>
    </message>
    <message>
        <source>Specialstragety playable in %1 %2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Posebna strategija moguća na polju %1 %2</translation>
    </message>
    <message>
        <source>Specialstragety playable in%1 3</source>
        <extracomment>%1 is the row of a cell in the third column.</extracomment>
        <translation>Posebna strategija moguća na polju %1 3</translation>
    </message>
    <message>
        <source>~ Starting defence~</source>
        <translation>~ Pokrećem obranu ~</translation>
    </message>
    <message>
        <source>Checking Strategy %1 for leaks</source>
        <extracomment>%1 is a row of the board, which the log calls a strategy.</extracomment>
        <translation>Tražim rupe u strategiji %1</translation>
    </message>
    <message>
        <source>Checking Row %1 for leaks</source>
        <extracomment>%1 is a column of the board, which the log calls a row.</extracomment>
        <translation>Tražim rupe u redu %1</translation>
    </message>
    <message>
        <source>Leak in Row%1 found</source>
        <extracomment>%1 is the row or the column that was checked.</extracomment>
        <translation>Pronađena rupa u redu %1</translation>
    </message>
    <message>
        <source>Checking Strategy 11-22-33 for leaks</source>
        <translation>Tražim rupe u strategiji 11-22-33</translation>
    </message>
    <message>
        <source>Leak in Stragety 11-22-33 found!</source>
        <translation>Pronađena rupa u strategiji 11-22-33!</translation>
    </message>
    <message>
        <source>Checking Strategy 13-22-33 for leaks</source>
        <translation>Tražim rupe u strategiji 13-22-33</translation>
    </message>
    <message>
        <source>Possibility to defend in: %1</source>
        <extracomment>%1 is the free cell&apos;s place in its row or column.</extracomment>
        <translation>Obrana moguća na: %1</translation>
    </message>
    <message>
        <source>Possibility to defend in: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Obrana moguća na: %1-%2</translation>
    </message>
    <message>
        <source>~ No need of defence ~</source>
        <translation>~ Obrana nije potrebna ~</translation>
    </message>
    <message>
        <source>~ Starting Cross strageties ~</source>
        <translation>~ Pokrećem strategije „Križ“ ~</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 13-22-31 inizialised:</source>
        <translation>Strategija „Križ“ 13-22-31 pripremljena:</translation>
    </message>
    <message>
        <source>Playing Stragety 13-22-31</source>
        <translation>Igram strategiju 13-22-31</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 13-22-31 canceled!</source>
        <translation>Strategija „Križ“ 13-22-31 otkazana!</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 31-13-13 inizialised:</source>
        <translation>Strategija „Križ“ 31-13-13 pripremljena:</translation>
    </message>
    <message>
        <source>Playing Stragety 31-13-13</source>
        <translation>Igram strategiju 31-13-13</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 31-13-13 canceled</source>
        <translation>Strategija „Križ“ 31-13-13 otkazana</translation>
    </message>
    <message>
        <source>Stragety 33-11-11 inizialised:</source>
        <translation>Strategija 33-11-11 pripremljena:</translation>
    </message>
    <message>
        <source>Playing Stragety 11-22-33</source>
        <translation>Igram strategiju 11-22-33</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 33-11-11 canceled</source>
        <translation>Strategija „Križ“ 33-11-11 otkazana</translation>
    </message>
    <message>
        <source>Stragety 11-33-33 inizialised:</source>
        <translation>Strategija 11-33-33 pripremljena:</translation>
    </message>
    <message>
        <source>Playing Stragety 11-33-33</source>
        <translation>Igram strategiju 11-33-33</translation>
    </message>
    <message>
        <source>~ Cross-Stragety failed! ~</source>
        <translation>~ Strategija „Križ“ nije uspjela! ~</translation>
    </message>
    <message>
        <source>~ Starting stragety &quot;Horizontal&quot; ~</source>
        <translation>~ Pokrećem strategiju „Vodoravno“ ~</translation>
    </message>
    <message>
        <source>Playing stragety &quot;Horizontal&quot; in %1</source>
        <extracomment>%1 is a row of the board.</extracomment>
        <translation>Igram strategiju „Vodoravno“ u retku %1</translation>
    </message>
    <message>
        <source>~ Stragety &quot;Horizontal&quot; failed ~</source>
        <translation>~ Strategija „Vodoravno“ nije uspjela ~</translation>
    </message>
    <message>
        <source>~ Begin stragety &quot;Vertical&quot; ~</source>
        <translation>~ Započinjem strategiju „Okomito“ ~</translation>
    </message>
    <message>
        <source>Playing Stragety &quot;Vertical&quot; in %1</source>
        <extracomment>%1 is a column of the board.</extracomment>
        <translation>Igram strategiju „Okomito“ u stupcu %1</translation>
    </message>
    <message>
        <source>~ Strategy &quot;Vertical&quot; failed ~</source>
        <translation>~ Strategija „Okomito“ nije uspjela ~</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Fild is already occupied!</source>
        <extracomment>A click on a cell that already holds a mark.</extracomment>
        <translation>Polje je već zauzeto!</translation>
    </message>
    <message>
        <source>The game has ended!</source>
        <extracomment>A click on the board after the game has ended.</extracomment>
        <translation>Igra je završila!</translation>
    </message>
    <message>
        <source>A new game will be started!</source>
        <translation>Počinje nova igra!</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>Board</source>
        <translation>Ploča</translation>
    </message>
    <message>
        <source>Computer&apos;s log</source>
        <translation>Zapisnik računala</translation>
    </message>
    <message>
        <source>Computer&apos;s log, up and down</source>
        <translation>Zapisnik računala, gore i dolje</translation>
    </message>
    <message>
        <source>Computer&apos;s log, left and right</source>
        <translation>Zapisnik računala, lijevo i desno</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a free cell holds.</extracomment>
        <translation>prazno</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell of the board; %3 is its mark or &quot;empty&quot;.</extracomment>
        <translation>Redak %1, stupac %2: %3</translation>
    </message>
    <message>
        <source>placed by the computer</source>
        <translation>potez računala</translation>
    </message>
    <message>
        <source>Winning line, %1</source>
        <translation>Pobjednička linija, %1</translation>
    </message>
    <message>
        <source>Winning line</source>
        <translation>Pobjednička linija</translation>
    </message>
    <message>
        <source>No result yet</source>
        <translation>Još nema ishoda</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <translation>Ishod: %1</translation>
    </message>
    <message>
        <source>Next mark: %1</source>
        <translation>Sljedeći znak: %1</translation>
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
        <translation>Dovršilo je vlastitu liniju: redak %1</translation>
    </message>
    <message>
        <source>Completed its own line: column %1</source>
        <translation>Dovršilo je vlastitu liniju: stupac %1</translation>
    </message>
    <message>
        <source>Completed a line at %1 and won</source>
        <translation>Dovršilo je liniju potezom na %1 i pobijedilo</translation>
    </message>
    <message>
        <source>Blocked your line in row %1 at column %2</source>
        <translation>Blokiralo je vašu liniju u retku %1, u stupcu %2</translation>
    </message>
    <message>
        <source>Blocked your line in column %1 at row %2</source>
        <translation>Blokiralo je vašu liniju u stupcu %1, u retku %2</translation>
    </message>
    <message>
        <source>Blocked your line on the diagonal from top left at %1</source>
        <translation>Blokiralo je vašu liniju na dijagonali od gornjeg lijevog kuta potezom na %1</translation>
    </message>
    <message>
        <source>Blocked your line on the diagonal from top right at %1</source>
        <translation>Blokiralo je vašu liniju na dijagonali od gornjeg desnog kuta potezom na %1</translation>
    </message>
    <message>
        <source>Took the corner at %1: its opposite corner was free</source>
        <translation>Zauzelo je kut (%1): suprotni kut bio je slobodan</translation>
    </message>
    <message>
        <source>Took the corner at %1</source>
        <translation>Zauzelo je kut (%1)</translation>
    </message>
    <message>
        <source>Took the corner at %1: it already held the opposite corner, at %2</source>
        <translation>Zauzelo je kut (%1): suprotni kut (%2) već je bio njegov</translation>
    </message>
    <message>
        <source>Started on row %1, which was empty: %2</source>
        <translation>Počelo je u retku %1, koji je bio prazan: %2</translation>
    </message>
    <message>
        <source>Built on its own mark in column %1: %2</source>
        <translation>Nadovezalo se na vlastiti znak u stupcu %1: %2</translation>
    </message>
    <message>
        <source>Built on its own mark in row %1: %2</source>
        <translation>Nadovezalo se na vlastiti znak u retku %1: %2</translation>
    </message>
    <message>
        <source>Perfect play: won at %1</source>
        <translation>Savršena igra: pobijedilo je potezom na %1</translation>
    </message>
    <message>
        <source>Perfect play: kept the win</source>
        <translation>Savršena igra: pobjeda sačuvana</translation>
    </message>
    <message>
        <source>Perfect play: held out as long as it could</source>
        <translation>Savršena igra: izdržalo je što je dulje moglo</translation>
    </message>
    <message>
        <source>Perfect play: kept the draw</source>
        <translation>Savršena igra: neriješeno sačuvano</translation>
    </message>
    <message>
        <source>The board was full: it placed nothing</source>
        <translation>Ploča je bila puna: nije postavilo ništa</translation>
    </message>
    <message>
        <source>At level 1 it takes the first free cell: %1</source>
        <translation>Na razini 1 uzima prvo slobodno polje: %1</translation>
    </message>
    <message>
        <source>Took the centre: it was free</source>
        <translation>Zauzelo je središte: bilo je slobodno</translation>
    </message>
    <message>
        <source>Took the first free cell, %1: nothing else applied</source>
        <translation>Zauzelo je prvo slobodno polje (%1): ništa drugo nije dolazilo u obzir</translation>
    </message>
    <message>
        <source>first free cell</source>
        <translation>prvo slobodno polje</translation>
    </message>
    <message>
        <source>completion</source>
        <translation>dovršavanje</translation>
    </message>
    <message>
        <source>defence</source>
        <translation>obrana</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>središte</translation>
    </message>
    <message>
        <source>cross</source>
        <translation>križ</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>vodoravno</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>okomito</translation>
    </message>
    <message>
        <source>last resort</source>
        <translation>posljednje sredstvo</translation>
    </message>
    <message>
        <source>perfect play</source>
        <translation>savršena igra</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nijedna</translation>
    </message>
    <message>
        <source>A mistake: you could have won at once at %1, completing %2</source>
        <translation>Pogreška: mogli ste odmah pobijediti potezom na %1 i dovršiti liniju (%2)</translation>
    </message>
    <message>
        <source>A mistake: it could have won at once at %1, completing %2</source>
        <translation>Pogreška: moglo je odmah pobijediti potezom na %1 i dovršiti liniju (%2)</translation>
    </message>
    <message>
        <source>A mistake: %3 could have won at once at %1, completing %2</source>
        <translation>Pogreška: igrač %3 mogao je odmah pobijediti potezom na %1 i dovršiti liniju (%2)</translation>
    </message>
    <message>
        <source>A mistake: the computer threatened %1, and only %2 stopped it</source>
        <translation>Pogreška: računalo je prijetilo linijom (%1) i zaustaviti ga je mogao samo potez na %2</translation>
    </message>
    <message>
        <source>A mistake: you threatened %1, and only %2 stopped it</source>
        <translation>Pogreška: prijetili ste linijom (%1) i zaustaviti vas je mogao samo potez na %2</translation>
    </message>
    <message>
        <source>A mistake: %3 threatened %1, and only %2 stopped it</source>
        <translation>Pogreška: igrač %3 prijetio je linijom (%1) i zaustaviti ga je mogao samo potez na %2</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Pogreška: nakon ovoga računalo je potezom na %1 moglo stvoriti dvije linije odjednom (%2 i %3), a blokirati se može samo jedna</translation>
    </message>
    <message>
        <source>A mistake: after this you could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Pogreška: nakon ovoga mogli ste potezom na %1 stvoriti dvije linije odjednom (%2 i %3), a blokirati se može samo jedna</translation>
    </message>
    <message>
        <source>A mistake: after this %4 could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Pogreška: nakon ovoga igrač %4 mogao je potezom na %1 stvoriti dvije linije odjednom (%2 i %3), a blokirati se može samo jedna</translation>
    </message>
    <message>
        <source>A mistake: after this the game can only be drawn; %1 would have kept the win</source>
        <translation>Pogreška: nakon ovoga moguće je još samo neriješeno; potez na %1 sačuvao bi pobjedu</translation>
    </message>
    <message>
        <source>A mistake: after this you could force a win; %1 would have kept the win</source>
        <translation>Pogreška: nakon ovoga mogli ste iznuditi pobjedu; potez na %1 sačuvao bi pobjedu</translation>
    </message>
    <message>
        <source>A mistake: after this you could force a win; %1 would have held the draw</source>
        <translation>Pogreška: nakon ovoga mogli ste iznuditi pobjedu; potez na %1 zadržao bi neriješeno</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could force a win; %1 would have kept the win</source>
        <translation>Pogreška: nakon ovoga računalo je moglo iznuditi pobjedu; potez na %1 sačuvao bi pobjedu</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could force a win; %1 would have held the draw</source>
        <translation>Pogreška: nakon ovoga računalo je moglo iznuditi pobjedu; potez na %1 zadržao bi neriješeno</translation>
    </message>
    <message>
        <source>A mistake: after this %2 could force a win; %1 would have kept the win</source>
        <translation>Pogreška: nakon ovoga igrač %2 mogao je iznuditi pobjedu; potez na %1 sačuvao bi pobjedu</translation>
    </message>
    <message>
        <source>A mistake: after this %2 could force a win; %1 would have held the draw</source>
        <translation>Pogreška: nakon ovoga igrač %2 mogao je iznuditi pobjedu; potez na %1 zadržao bi neriješeno</translation>
    </message>
    <message>
        <source>Completed %1 and won</source>
        <translation>Pobjeda dovršavanjem linije (%1)</translation>
    </message>
    <message>
        <source>Made two lines at once, %1 and %2: only one can be blocked</source>
        <translation>Dvije linije odjednom (%1 i %2): blokirati se može samo jedna</translation>
    </message>
    <message>
        <source>Set up two lines at once: once %1 is blocked at %2, a mark at %3 makes two</source>
        <translation>Pripremljene dvije linije odjednom: čim se %1 blokira potezom na %2, potez na %3 stvara dvije</translation>
    </message>
    <message>
        <source>Kept the win</source>
        <translation>Pobjeda sačuvana</translation>
    </message>
    <message>
        <source>Kept the draw: the only move that did</source>
        <translation>Neriješeno sačuvano: jedini potez koji je u tome uspio</translation>
    </message>
    <message>
        <source>Kept the draw</source>
        <translation>Neriješeno sačuvano</translation>
    </message>
    <message>
        <source>The game was already lost</source>
        <translation>Igra je već bila izgubljena</translation>
    </message>
    <message>
        <source>Result: a draw, the board full and no line complete</source>
        <translation>Ishod: neriješeno, ploča je puna i nijedna linija nije dovršena</translation>
    </message>
    <message>
        <source>Result: you won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Ishod: pobijedili ste dovršivši liniju (%1) potezom na %2, nakon što ste potezom na %3 stvorili dvije linije odjednom</translation>
    </message>
    <message>
        <source>Result: you won, completing %1 at %2</source>
        <translation>Ishod: pobijedili ste dovršivši liniju (%1) potezom na %2</translation>
    </message>
    <message>
        <source>Result: the computer won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Ishod: računalo je pobijedilo dovršivši liniju (%1) potezom na %2, nakon što je potezom na %3 stvorilo dvije linije odjednom</translation>
    </message>
    <message>
        <source>Result: the computer won, completing %1 at %2</source>
        <translation>Ishod: računalo je pobijedilo dovršivši liniju (%1) potezom na %2</translation>
    </message>
    <message>
        <source>Result: %4 won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Ishod: igrač %4 pobijedio je dovršivši liniju (%1) potezom na %2, nakon što je potezom na %3 stvorio dvije linije odjednom</translation>
    </message>
    <message>
        <source>Result: %3 won, completing %1 at %2</source>
        <translation>Ishod: igrač %3 pobijedio je dovršivši liniju (%1) potezom na %2</translation>
    </message>
</context>
<context>
    <name>ReasoningWindow</name>
    <message>
        <source>Move %1: the computer played %2 in %3 at level %4, strategy: %5</source>
        <translation>Potez %1: računalo je odigralo %2 na %3 na razini %4, strategija: %5</translation>
    </message>
    <message>
        <source>Move %1: you played %2 in %3</source>
        <translation>Potez %1: odigrali ste %2 na %3</translation>
    </message>
    <message>
        <source>Move %1: %2 played in %3</source>
        <translation>Potez %1: igrač %2 odigrao je na %3</translation>
    </message>
    <message>
        <source>The game&apos;s first mistake</source>
        <translation>Prva pogreška igre</translation>
    </message>
    <message>
        <source>Computer&apos;s reasoning</source>
        <translation>Razmišljanje računala</translation>
    </message>
    <message>
        <source>On each small board: the cell played is framed, the cells the computer weighed are shaded, and a better cell is drawn dashed.</source>
        <translation>Na svakoj maloj ploči odigrano polje je uokvireno, polja koja je računalo razmatralo zasjenjena su, a bolje polje nacrtano je isprekidano.</translation>
    </message>
    <message>
        <source>&amp;Show the log&apos;s lines</source>
        <translation>&amp;Prikaži retke zapisnika</translation>
    </message>
    <message>
        <source>Each card with the lines the computer wrote to its log for that move</source>
        <translation>Svaka kartica s recima koje je računalo za taj potez upisalo u zapisnik</translation>
    </message>
    <message>
        <source>Moves of this game</source>
        <translation>Potezi ove igre</translation>
    </message>
    <message>
        <source>Human VS Human: the computer does not play</source>
        <translation>Dva igrača: računalo ne igra</translation>
    </message>
    <message>
        <source>Human VS CPU, the computer playing perfectly: Never lose</source>
        <translation>Protiv računala, računalo igra savršeno: Nikad ne gubi</translation>
    </message>
    <message>
        <source>Human VS CPU, the computer at level %1</source>
        <translation>Protiv računala na razini %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1. The game&apos;s first mistake</source>
        <translation>%1. Prva pogreška igre</translation>
    </message>
    <message>
        <source>No moves yet in this game.</source>
        <translation>U ovoj igri još nema poteza.</translation>
    </message>
    <message>
        <source>No mistake so far: every move kept what the position held.</source>
        <translation>Zasad bez pogreške: svaki je potez sačuvao ono što je pozicija nudila.</translation>
    </message>
    <message>
        <source>The first mistake: move %1, %2 in %3.</source>
        <translation>Prva pogreška: potez %1, %2 na %3.</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>%1 has won</source>
        <extracomment>The result, in large letters under the board; %1 is the mark &quot;X&quot; or &quot;O&quot;.</extracomment>
        <translation>Pobijedio je %1</translation>
    </message>
    <message>
        <source>Nobody has won</source>
        <translation>Nitko nije pobijedio</translation>
    </message>
    <message>
        <source>%1 has won!</source>
        <extracomment>The result between two people, in large letters under the board; %1 is the mark &quot;X&quot; or &quot;O&quot;.</extracomment>
        <translation>Pobijedio je %1!</translation>
    </message>
    <message>
        <source>Nobody has won!</source>
        <translation>Nitko nije pobijedio!</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>Against the computer</source>
        <translation>Protiv računala</translation>
    </message>
    <message>
        <source>Between two people</source>
        <translation>Između dvoje ljudi</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A row of the score as a screen reader reads it: %1 the row (&quot;Level 3, Hard&quot;), %2 its first count (&quot;you won 1&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Rezultat</translation>
    </message>
    <message>
        <source>You won</source>
        <translation>Vaše pobjede</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Neriješeno</translation>
    </message>
    <message>
        <source>The computer won</source>
        <translation>Pobjede računala</translation>
    </message>
    <message>
        <source>Never lose</source>
        <extracomment>The score&apos;s row of the games played while &quot;Never lose&quot; was on.</extracomment>
        <translation>Nikad ne gubi</translation>
    </message>
    <message>
        <source>X won</source>
        <translation>Pobjede X</translation>
    </message>
    <message>
        <source>O won</source>
        <translation>Pobjede O</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Igre</translation>
    </message>
    <message>
        <source>you won %1</source>
        <extracomment>A count of the score, read aloud: &quot;you won 1&quot;.</extracomment>
        <translation>vaše pobjede %1</translation>
    </message>
    <message>
        <source>drawn %1</source>
        <extracomment>A count of the score, read aloud: &quot;drawn 0&quot;.</extracomment>
        <translation>neriješeno %1</translation>
    </message>
    <message>
        <source>the computer won %1</source>
        <extracomment>A count of the score, read aloud: &quot;the computer won 0&quot;.</extracomment>
        <translation>pobjede računala %1</translation>
    </message>
    <message>
        <source>X won %1</source>
        <extracomment>A count of the score, read aloud: &quot;X won 1&quot;.</extracomment>
        <translation>pobjede X %1</translation>
    </message>
    <message>
        <source>O won %1</source>
        <extracomment>A count of the score, read aloud: &quot;O won 0&quot;.</extracomment>
        <translation>pobjede O %1</translation>
    </message>
    <message>
        <source>&amp;Reset scores</source>
        <extracomment>The score dialog&apos;s button; &amp; marks its access letter.</extracomment>
        <translation>&amp;Vrati rezultat na nulu</translation>
    </message>
    <message>
        <source>Reset scores</source>
        <translation>Vrati rezultat na nulu</translation>
    </message>
    <message>
        <source>Set every count of the score back to 0? This cannot be undone.</source>
        <translation>Vratiti sve brojeve rezultata na 0? To se ne može poništiti.</translation>
    </message>
    <message>
        <source>The score is reset: every count is 0.</source>
        <translation>Rezultat je vraćen na nulu: svi su brojevi 0.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quoxel: the settings in %1 are not a regular file; the game starts as new and leaves it as it is</source>
        <translation>quoxel: postavke u %1 nisu obična datoteka; igra počinje kao pri prvom pokretanju i ne dira ih</translation>
    </message>
    <message>
        <source>quoxel: the settings in %1 are larger than the game ever writes; the game starts as new and leaves them as they are</source>
        <translation>quoxel: postavke u %1 veće su nego što ih igra ikad zapisuje; igra počinje kao pri prvom pokretanju i ne dira ih</translation>
    </message>
    <message>
        <source>quoxel: cannot read the settings in %1; the game starts as new</source>
        <translation>quoxel: nije moguće pročitati postavke u %1; igra počinje kao pri prvom pokretanju</translation>
    </message>
    <message>
        <source>quoxel: cannot keep the settings in %1 (%2); the change is not saved</source>
        <translation>quoxel: nije moguće spremiti postavke u %1 (%2); promjena nije spremljena</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>%1, row %2 column %3</source>
        <extracomment>A mark just written; %1 is &quot;X&quot; or &quot;O&quot;, %2 and %3 the cell&apos;s row and column.</extracomment>
        <translation>%1, redak %2, stupac %3</translation>
    </message>
    <message>
        <source>Computer: %1, row %2 column %3</source>
        <extracomment>The computer&apos;s reply; %1 is &quot;X&quot; or &quot;O&quot;, %2 and %3 the cell&apos;s row and column.</extracomment>
        <translation>Računalo: %1, redak %2, stupac %3</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Neriješeno</translation>
    </message>
    <message>
        <source>The computer wins: %1</source>
        <translation>Računalo je pobijedilo: %1</translation>
    </message>
    <message>
        <source>You win: %1</source>
        <translation>Pobijedili ste: %1</translation>
    </message>
    <message>
        <source>%1 wins: %2</source>
        <translation>Pobijedio je %1: %2</translation>
    </message>
    <message>
        <source>%1 to play</source>
        <translation>Na potezu je %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>prazno</translation>
    </message>
    <message>
        <source>Row %1: %2, %3, %4</source>
        <translation>Redak %1: %2, %3, %4</translation>
    </message>
    <message>
        <source>Hint: %1. Played well from here, this wins</source>
        <extracomment>A hint where the side to move can force a win; %1 is the cell.</extracomment>
        <translation>Savjet: %1. Uz dobru igru odavde ovaj potez pobjeđuje</translation>
    </message>
    <message>
        <source>Hint: %1. The game is lost against best play; this holds out longest</source>
        <extracomment>A hint where best play by the other side wins whatever is played; %1 is the cell.</extracomment>
        <translation>Savjet: %1. Protiv najbolje igre igra je izgubljena; ovaj potez izdržava najdulje</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Savjet: %1</translation>
    </message>
    <message>
        <source>No hint: the game is over</source>
        <translation>Nema savjeta: igra je završila</translation>
    </message>
    <message>
        <source>No hint: the board is full</source>
        <translation>Nema savjeta: ploča je puna</translation>
    </message>
    <message>
        <source>Nothing has been said yet</source>
        <translation>Još ništa nije izgovoreno</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nova igra</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <extracomment>%1 is the marks taken back: &quot;X, row 2 column 2; O, row 1 column 1&quot;.</extracomment>
        <translation>Poništeno: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <extracomment>%1 is the marks put back: &quot;X, row 2 column 2; O, row 1 column 1&quot;.</extracomment>
        <translation>Ponovljeno: %1</translation>
    </message>
    <message>
        <source>%1: on</source>
        <extracomment>%1 is an option of the menu, just ticked: &quot;Never lose: on&quot;.</extracomment>
        <translation>%1: uključeno</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>%1 is an option of the menu, just unticked: &quot;Never lose: off&quot;.</extracomment>
        <translation>%1: isključeno</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>redak %1, stupac %2</translation>
    </message>
    <message>
        <source>diagonal from top left</source>
        <translation>dijagonala od gornjeg lijevog kuta</translation>
    </message>
    <message>
        <source>diagonal from top right</source>
        <translation>dijagonala od gornjeg desnog kuta</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>redak %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>stupac %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Your settings and score cannot be kept: %1. The game goes on, and tries again at each change.</source>
        <translation>Vaše postavke i rezultat ne mogu se spremiti: %1. Igra se nastavlja i pokušava opet pri svakoj promjeni.</translation>
    </message>
    <message>
        <source>Your settings and score are kept again.</source>
        <translation>Vaše postavke i rezultat opet se spremaju.</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>Right-click or press the Menu key for the menu</source>
        <translation>Desni klik ili tipka Menu otvara izbornik</translation>
    </message>
    <message>
        <source>Two people take turns at this window</source>
        <translation>Dvije osobe naizmjence igraju za ovim prozorom</translation>
    </message>
    <message>
        <source>You play against the computer</source>
        <translation>Igrate protiv računala</translation>
    </message>
    <message>
        <source>The computer makes the first move of every new game; a change starts a new game</source>
        <translation>Računalo povlači prvi potez svake nove igre; promjena započinje novu igru</translation>
    </message>
    <message>
        <source>Start a new game; Undo brings this one back</source>
        <translation>Započni novu igru; „Poništi“ vraća ovu</translation>
    </message>
    <message>
        <source>The computer&apos;s reasoning in this game, line by line</source>
        <translation>Razmišljanje računala u ovoj igri, redak po redak</translation>
    </message>
    <message>
        <source>The mark the next move writes</source>
        <translation>Znak koji upisuje sljedeći potez</translation>
    </message>
    <message>
        <source>The level does not apply while &quot;Never lose&quot; is on: the computer plays perfectly</source>
        <translation>Razina se ne primjenjuje dok je uključeno „Nikad ne gubi“: računalo igra savršeno</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Spiel</source>
        <extracomment>The title of the group of options beside the board (the English text is German for &quot;game&quot;).</extracomment>
        <translation>Igra</translation>
    </message>
    <message>
        <source>Human VS Human</source>
        <extracomment>A radio button 121 pixels wide, its circle included.</extracomment>
        <translation>Dva igrača</translation>
    </message>
    <message>
        <source>Human VS CPU</source>
        <extracomment>A radio button 97 pixels wide, its circle included.</extracomment>
        <translation>Protiv računala</translation>
    </message>
    <message>
        <source>CPU starts</source>
        <extracomment>A check box 89 pixels wide, its box included: the computer makes the first move of every game.</extracomment>
        <translation>Računalo počinje</translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>Above the computer&apos;s level slider, 29 pixels wide.</extracomment>
        <translation>Razina:</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>The button that starts a new game.</extracomment>
        <translation>Ispočetka</translation>
    </message>
    <message>
        <source>Next:</source>
        <extracomment>In large letters before the mark that is played next, 80 pixels wide: a short word.</extracomment>
        <translation>Na potezu:</translation>
    </message>
</context>
</TS>
