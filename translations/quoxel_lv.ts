<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv" sourcelanguage="en">
<context>
    <name>Actions</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastatūras īsinājumtaustiņi</translation>
    </message>
    <message>
        <source>About Quoxel</source>
        <translation>Par Quoxel</translation>
    </message>
    <message>
        <source>Noughts and crosses against a friend or the computer.</source>
        <translation>Krustiņi un nullītes pret draugu vai datoru.</translation>
    </message>
    <message>
        <source>MIT licence. Copyright (c) 2026 The Quoxel developers.</source>
        <translation>MIT licence. Autortiesības (c) 2026 Quoxel izstrādātāji.</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Jauna spēle</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Atsaukt</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Padoms</translation>
    </message>
    <message>
        <source>Read the &amp;board</source>
        <translation>Nolasīt &amp;laukumu</translation>
    </message>
    <message>
        <source>Sa&amp;y that again</source>
        <translation>Pateikt &amp;vēlreiz</translation>
    </message>
    <message>
        <source>&amp;Computer&apos;s reasoning</source>
        <translation>&amp;Datora apsvērumi</translation>
    </message>
    <message>
        <source>Show the computer&apos;s &amp;last move</source>
        <translation>Rādīt datora pēdējo &amp;gājienu</translation>
    </message>
    <message>
        <source>&amp;Pause before the computer replies</source>
        <translation>N&amp;ogaidīt pirms datora atbildes</translation>
    </message>
    <message>
        <source>Ne&amp;ver lose</source>
        <translation>&amp;Nekad nezaudēt</translation>
    </message>
    <message>
        <source>&amp;Score</source>
        <translation>R&amp;ezultāti</translation>
    </message>
    <message>
        <source>Re&amp;member my settings</source>
        <translation>Atcerēties &amp;manus iestatījumus</translation>
    </message>
    <message>
        <source>Ho&amp;w to play</source>
        <translation>&amp;Kā spēlēt</translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation>Tastatūras īsināj&amp;umtaustiņi</translation>
    </message>
    <message>
        <source>&amp;About Quoxel</source>
        <translation>Par &amp;Quoxel</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Iziet</translation>
    </message>
    <message>
        <source>Open this window&apos;s menu</source>
        <translation>Atvērt šī loga izvēlni</translation>
    </message>
    <message>
        <source>R&amp;edo</source>
        <translation>A&amp;tatsaukt</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Widget style: Fusion, Windows, ...</source>
        <translation>Logdaļu stils: Fusion, Windows, …</translation>
    </message>
    <message>
        <source>A Qt style sheet for the window.</source>
        <translation>Qt stila lapa logam.</translation>
    </message>
    <message>
        <source>Print how many widgets were left at exit.</source>
        <translation>Izejot izdrukāt, cik logdaļu palika.</translation>
    </message>
    <message>
        <source>Noughts and crosses against a friend or the computer.</source>
        <translation>Krustiņi un nullītes pret draugu vai datoru.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Negaidīts arguments „%1“.</translation>
    </message>
    <message>
        <source>quoxel: %1 Try &apos;quoxel --help&apos;.</source>
        <translation>quoxel: %1 Mēģiniet „quoxel --help“.</translation>
    </message>
    <message>
        <source>the platform %1 with no display (DISPLAY is not set)</source>
        <extracomment>A platform tried, put after &quot;with&quot; in &quot;quoxel: cannot open a window with %1&quot;.</extracomment>
        <translation>platformu %1 bez displeja (mainīgais DISPLAY nav iestatīts)</translation>
    </message>
    <message>
        <source>the platform %1 on the display %2</source>
        <extracomment>A platform tried, %2 the display&apos;s name (&quot;:0&quot;, &quot;wayland-0&quot;).</extracomment>
        <translation>platformu %1 displejā %2</translation>
    </message>
    <message>
        <source>the platform %1</source>
        <translation>platformu %1</translation>
    </message>
    <message>
        <source>%1, nor with %2</source>
        <extracomment>Two or more platforms tried: %1 those before (itself this text where three were tried), %2 the next one.</extracomment>
        <translation>%1, nedz arī ar %2</translation>
    </message>
    <message>
        <source>quoxel: cannot open a window with %1</source>
        <translation>quoxel: nevar atvērt logu ar %1</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a scale factor from 0.1 to 10; ignored</source>
        <translation>quoxel: %1=%2 nav mērogošanas koeficients no 0,1 līdz 10; ignorēts</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a list of scale factors from 0.1 to 10; ignored</source>
        <translation>quoxel: %1=%2 nav mērogošanas koeficientu saraksts no 0,1 līdz 10; ignorēts</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a DPI from 10 to 960; ignored</source>
        <translation>quoxel: %1=%2 nav DPI vērtība no 10 līdz 960; ignorēts</translation>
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
        <translation>Spēle</translation>
    </message>
    <message>
        <source>Two sides write X and O on the board in turn. The first to fill a row, a column or a diagonal with its mark wins; a full board without such a line is a draw, &quot;Nobody has won&quot;.</source>
        <translation>Divas puses pēc kārtas raksta laukumā X un O. Kas pirmais aizpilda rindu, kolonnu vai diagonāli ar savu zīmi, tas uzvar; pilns laukums bez šādas līnijas ir neizšķirts: „Neviens nav uzvarējis“.</translation>
    </message>
    <message>
        <source>Click a free cell, or press its digit (1 to 9 in reading order, the keypad as it is laid out), to write the mark shown after &quot;Next:&quot;. A taken cell, or a click once the game is over, is answered by a message and changes nothing.</source>
        <translation>Noklikšķiniet uz brīva lauciņa vai nospiediet tā ciparu (1 līdz 9 lasīšanas secībā, ciparu tastatūrā – atbilstoši tās izkārtojumam), lai ierakstītu zīmi, kas redzama aiz „Gājiens:“. Ja noklikšķināt uz aizņemta lauciņa vai pēc spēles beigām, parādās ziņojums, un nekas nemainās.</translation>
    </message>
    <message>
        <source>Against the computer or a friend</source>
        <translation>Pret datoru vai draugu</translation>
    </message>
    <message>
        <source>&quot;Human VS CPU&quot;, the mode at start: you play against the computer, which answers each of your moves at once. &quot;Human VS Human&quot;: two people take turns at this window. The mode can change in the middle of a game; the board stays.</source>
        <translation>„Pret datoru“ – režīms, ar kuru spēle sākas: jūs spēlējat pret datoru, kas uz katru jūsu gājienu atbild uzreiz. „Divi spēlētāji“: divi cilvēki pēc kārtas spēlē pie šī loga. Režīmu var mainīt spēles vidū; laukums paliek.</translation>
    </message>
    <message>
        <source>The levels</source>
        <translation>Līmeņi</translation>
    </message>
    <message>
        <source>The slider sets how the computer plays, from &quot;Easy&quot; (level 0) to &quot;Hard&quot; (level 3, the level at start):</source>
        <translation>Slīdnis nosaka, kā dators spēlē, no „Viegls“ (0. līmenis) līdz „Grūts“ (3. līmenis, ar kuru spēle sākas):</translation>
    </message>
    <message>
        <source>Who starts, and with which mark</source>
        <translation>Kas sāk un ar kuru zīmi</translation>
    </message>
    <message>
        <source>&quot;Reset&quot;, or %1, starts a new game. It opens with the mark the last game ended on, so the next game may start with O rather than X: the mark after &quot;Next:&quot; is the one the first move writes.</source>
        <translation>„Atiestatīt“ vai %1 sāk jaunu spēli. Tā sākas ar zīmi, ar kuru beidzās iepriekšējā spēle, tāpēc nākamā spēle var sākties ar O, nevis X: pirmais gājiens ieraksta zīmi, kas redzama aiz „Gājiens:“.</translation>
    </message>
    <message>
        <source>When &quot;CPU starts&quot; is ticked, the computer makes the first move of every new game. Ticking or unticking it starts a new game.</source>
        <translation>Ja „Dators sāk“ ir atzīmēts, katras jaunas spēles pirmo gājienu izdara dators. Atzīmējot vai noņemot atzīmi, sākas jauna spēle.</translation>
    </message>
    <message>
        <source>The log and the computer&apos;s reasoning</source>
        <translation>Žurnāls un datora apsvērumi</translation>
    </message>
    <message>
        <source>The box at the bottom is the computer&apos;s log: as it moves, it lists the strategies it tries, drops or plays, in its own words, and a last line &quot;Anylse:&quot; or &quot;Analyse:&quot; with the board read as a number.</source>
        <translation>Lodziņš apakšā ir datora žurnāls: gājiena laikā dators saviem vārdiem uzskaita stratēģijas, ko tas izmēģina, atmet vai spēlē, un pēdējā rindā aiz „Analīze:“ uzraksta laukumu kā skaitli.</translation>
    </message>
    <message>
        <source>The log names a cell by two digits, its row and then its column: &quot;13&quot; is row 1, column 3. Its defence lines check the rows as &quot;Strategy 1&quot; to &quot;Strategy 3&quot; and the columns as &quot;Row 1&quot; to &quot;Row 3&quot;, so &quot;Leak in Row2 found&quot; may mean row 2 or column 2; the reasoning window says which, in plain words.</source>
        <translation>Žurnāls lauciņu apzīmē ar diviem cipariem – vispirms rinda, tad kolonna: „13“ ir 1. rinda, 3. kolonna. Aizsardzības ierakstos rindas tiek pārbaudītas kā „Stratēģija 1“ līdz „Stratēģija 3“, bet kolonnas – kā „Rinda 1“ līdz „Rinda 3“, tāpēc „Rindā 2 atrasts caurums“ var nozīmēt 2. rindu vai 2. kolonnu; apsvērumu logs vienkāršiem vārdiem pasaka, kuru.</translation>
    </message>
    <message>
        <source>&quot;Computer&apos;s reasoning&quot; (%1) tells the game in a window of its own, move by move: the level and the strategy of each of the computer&apos;s marks, the cells it weighed, and whether each move, yours too, kept the win or the draw, with the idea behind it: a win missed, a threat not blocked, two lines at once made or allowed, the only move that held the draw. Its last card tells how the game ended.</source>
        <translation>„Datora apsvērumi“ (%1) atsevišķā logā izstāsta spēli gājienu pa gājienam: katras datora zīmes līmeni un stratēģiju, lauciņus, ko tas apsvēra, un to, vai katrs gājiens, arī jūsējais, saglabāja uzvaru vai neizšķirtu, kopā ar domu, kas ir aiz tā: palaista garām uzvara, nenobloķēti draudi, divas līnijas uzreiz, izveidotas vai pieļautas, vienīgais gājiens, kas noturēja neizšķirtu. Pēdējā kartīte pasaka, kā spēle beidzās.</translation>
    </message>
    <message>
        <source>Help while you play</source>
        <translation>Palīdzība spēles laikā</translation>
    </message>
    <message>
        <source>%1 gives a hint: the focus moves to the best cell for the side to move, which is ringed until the next move, and a note at the cell names it, with what best play holds from there when it is a win or a loss.</source>
        <translation>%1 dod padomu: fokuss pāriet uz labāko lauciņu pusei, kurai jāiet; tas paliek ieapļots līdz nākamajam gājienam, un piezīme pie lauciņa to nosauc, kā arī pasaka, vai labākā spēle no turienes nozīmē uzvaru vai zaudējumu, ja tas ir skaidrs.</translation>
    </message>
    <message>
        <source>%1 undoes: against the computer your move and its reply, between people one mark; after a new game it brings the last game back whole. %2 redoes.</source>
        <translation>%1 atsauc: spēlē pret datoru – jūsu gājienu un tā atbildi, starp cilvēkiem – vienu zīmi; pēc jaunas spēles tas atjauno visu iepriekšējo spēli. %2 atatsauc.</translation>
    </message>
    <message>
        <source>&quot;Score&quot; (%1) shows the wins, draws and losses against the computer at each level, and the games between two people.</source>
        <translation>„Rezultāti“ (%1) rāda uzvaras, neizšķirtus un zaudējumus pret datoru katrā līmenī, kā arī spēles starp diviem cilvēkiem.</translation>
    </message>
    <message>
        <source>&quot;Never lose&quot;, in the menu, has the computer play perfectly, so that it never loses: a partner to learn against. The level slider is set aside while it is on, and its games count in a row of their own in the score.</source>
        <translation>„Nekad nezaudēt“ izvēlnē liek datoram spēlēt nevainojami, lai tas nekad nezaudētu: pretinieks, pret kuru mācīties. Kamēr tas ir ieslēgts, līmeņa slīdnis netiek ņemts vērā, un šīs spēles rezultātos tiek skaitītas atsevišķā rindā.</translation>
    </message>
    <message>
        <source>%1 reads the whole board row by row, and %2 says the last announcement again, to a screen reader and as a note over the board.</source>
        <translation>%1 nolasa visu laukumu pa rindām, un %2 atkārto pēdējo paziņojumu – ekrāna lasītājam un kā piezīmi virs laukuma.</translation>
    </message>
    <message>
        <source>The menu</source>
        <translation>Izvēlne</translation>
    </message>
    <message>
        <source>Right-click anywhere in the window but the log, or press the Menu key or %1, for the window&apos;s menu: a new game, undo and redo, the hint, the computer&apos;s reasoning, the options, the score, this help and the list of keys.</source>
        <translation>Lai atvērtu loga izvēlni, ar peles labo pogu noklikšķiniet jebkur logā, izņemot žurnālu, vai nospiediet izvēlnes taustiņu vai %1. Izvēlnē ir jauna spēle, atsaukšana un atatsaukšana, padoms, datora apsvērumi, opcijas, rezultāti, šī palīdzība un taustiņu saraksts.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;: %2</source>
        <extracomment>A line of How to play&apos;s list of keys: %1 the keys, %2 what they do.</extracomment>
        <translation>&lt;b&gt;%1&lt;/b&gt;: %2</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Taustiņi</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Kā spēlēt</translation>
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
        <translation>Spēlēt lauciņu ar šo numuru lasīšanas secībā</translation>
    </message>
    <message>
        <source>Keypad 1 … 9</source>
        <translation>Ciparu tastatūra 1 … 9</translation>
    </message>
    <message>
        <source>Play the cell in the keypad&apos;s layout (7 8 9 on top)</source>
        <translation>Spēlēt lauciņu pēc ciparu tastatūras izkārtojuma (7 8 9 augšā)</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Bultiņu taustiņi</translation>
    </message>
    <message>
        <source>Move between the cells</source>
        <translation>Pārvietoties starp lauciņiem</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Atstarpe</translation>
    </message>
    <message>
        <source>Play the cell that has the focus</source>
        <translation>Spēlēt lauciņu, kuram ir fokuss</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Move through the controls</source>
        <translation>Pārvietoties starp vadīklām</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Easy</source>
        <extracomment>Above the level slider&apos;s low end, 23 pixels wide: a word of at most five or six letters. It also names level 0, &quot;Level 0, Easy&quot;.</extracomment>
        <translation>Viegls</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>Above the level slider&apos;s high end, 23 pixels wide: a word of at most five or six letters. It also names level 3, &quot;Level 3, Hard&quot;.</extracomment>
        <translation>Grūts</translation>
    </message>
    <message>
        <source>Level %1, %2</source>
        <extracomment>A level at an end of the slider: %1 its number, %2 the word at that end (&quot;Easy&quot;, &quot;Hard&quot;).</extracomment>
        <translation>%1. līmenis (%2)</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>%1. līmenis</translation>
    </message>
    <message>
        <source>takes the centre, then plays along rows and columns; stronger than level 1, weaker than levels 2 and 3</source>
        <translation>aizņem centru, tad spēlē pa rindām un kolonnām; stiprāks par 1. līmeni, vājāks par 2. un 3. līmeni</translation>
    </message>
    <message>
        <source>takes the first free cell, reading from the top left; the weakest level</source>
        <translation>aizņem pirmo brīvo lauciņu, lasot no augšējā kreisā stūra; vājākais līmenis</translation>
    </message>
    <message>
        <source>blocks your lines, and takes a corner when it holds the centre; stronger than levels 0 and 1</source>
        <translation>bloķē jūsu līnijas un aizņem stūri, ja centrs jau pieder datoram; stiprāks par 0. un 1. līmeni</translation>
    </message>
    <message>
        <source>completes its own lines, then blocks yours; the strongest level</source>
        <translation>pabeidz savas līnijas, tad bloķē jūsējās; stiprākais līmenis</translation>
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
        <translation>Analīze: %1</translation>
    </message>
    <message>
        <source>Anylse: %1</source>
        <extracomment>The computer&apos;s log; %1 is the board read as one number.</extracomment>
        <translation>Analīze: %1</translation>
    </message>
    <message>
        <source>Building Field...</source>
        <translation>Nolasa laukumu…</translation>
    </message>
    <message>
        <source>Perfect play</source>
        <extracomment>A line of the computer&apos;s log while &quot;Never lose&quot; is on, in place of its strategies&apos; lines.</extracomment>
        <translation>Nevainojama spēle</translation>
    </message>
    <message>
        <source>Low Lewel Choice: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Zemā līmeņa izvēle: %1-%2</translation>
    </message>
    <message>
        <source>Check &quot;Nonsenese&quot; stragety: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Pārbauda stratēģiju „Muļķības“: %1-%2</translation>
    </message>
    <message>
        <source>~ Starting Specialstragety ~</source>
        <translation>~ Sāk īpašo stratēģiju ~</translation>
    </message>
    <message>
        <source>Specialstragety playable in %1 %2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Īpašā stratēģija spēlējama: %1 %2</translation>
    </message>
    <message>
        <source>Specialstragety playable in%1 3</source>
        <extracomment>%1 is the row of a cell in the third column.</extracomment>
        <translation>Īpašā stratēģija spēlējama: %1 3</translation>
    </message>
    <message>
        <source>~ Starting defence~</source>
        <translation>~ Sāk aizsardzību ~</translation>
    </message>
    <message>
        <source>Checking Strategy %1 for leaks</source>
        <extracomment>%1 is a row of the board, which the log calls a strategy.</extracomment>
        <translation>Pārbauda, vai Stratēģijā %1 ir caurumi</translation>
    </message>
    <message>
        <source>Checking Row %1 for leaks</source>
        <extracomment>%1 is a column of the board, which the log calls a row.</extracomment>
        <translation>Pārbauda, vai Rindā %1 ir caurumi</translation>
    </message>
    <message>
        <source>Leak in Row%1 found</source>
        <extracomment>%1 is the row or the column that was checked.</extracomment>
        <translation>Rindā %1 atrasts caurums</translation>
    </message>
    <message>
        <source>Checking Strategy 11-22-33 for leaks</source>
        <translation>Pārbauda, vai Stratēģijā 11-22-33 ir caurumi</translation>
    </message>
    <message>
        <source>Leak in Stragety 11-22-33 found!</source>
        <translation>Stratēģijā 11-22-33 atrasts caurums!</translation>
    </message>
    <message>
        <source>Checking Strategy 13-22-33 for leaks</source>
        <translation>Pārbauda, vai Stratēģijā 13-22-33 ir caurumi</translation>
    </message>
    <message>
        <source>Possibility to defend in: %1</source>
        <extracomment>%1 is the free cell&apos;s place in its row or column.</extracomment>
        <translation>Iespēja aizsargāties: %1</translation>
    </message>
    <message>
        <source>Possibility to defend in: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Iespēja aizsargāties: %1-%2</translation>
    </message>
    <message>
        <source>~ No need of defence ~</source>
        <translation>~ Aizsardzība nav vajadzīga ~</translation>
    </message>
    <message>
        <source>~ Starting Cross strageties ~</source>
        <translation>~ Sāk krusta stratēģijas ~</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 13-22-31 inizialised:</source>
        <translation>Stratēģija „Krusts“ 13-22-31 sagatavota:</translation>
    </message>
    <message>
        <source>Playing Stragety 13-22-31</source>
        <translation>Spēlē stratēģiju 13-22-31</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 13-22-31 canceled!</source>
        <translation>Stratēģija „Krusts“ 13-22-31 atcelta!</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 31-13-13 inizialised:</source>
        <translation>Stratēģija „Krusts“ 31-13-13 sagatavota:</translation>
    </message>
    <message>
        <source>Playing Stragety 31-13-13</source>
        <translation>Spēlē stratēģiju 31-13-13</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 31-13-13 canceled</source>
        <translation>Stratēģija „Krusts“ 31-13-13 atcelta</translation>
    </message>
    <message>
        <source>Stragety 33-11-11 inizialised:</source>
        <translation>Stratēģija 33-11-11 sagatavota:</translation>
    </message>
    <message>
        <source>Playing Stragety 11-22-33</source>
        <translation>Spēlē stratēģiju 11-22-33</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 33-11-11 canceled</source>
        <translation>Stratēģija „Krusts“ 33-11-11 atcelta</translation>
    </message>
    <message>
        <source>Stragety 11-33-33 inizialised:</source>
        <translation>Stratēģija 11-33-33 sagatavota:</translation>
    </message>
    <message>
        <source>Playing Stragety 11-33-33</source>
        <translation>Spēlē stratēģiju 11-33-33</translation>
    </message>
    <message>
        <source>~ Cross-Stragety failed! ~</source>
        <translation>~ Krusta stratēģija neizdevās! ~</translation>
    </message>
    <message>
        <source>~ Starting stragety &quot;Horizontal&quot; ~</source>
        <translation>~ Sāk stratēģiju „Horizontāli“ ~</translation>
    </message>
    <message>
        <source>Playing stragety &quot;Horizontal&quot; in %1</source>
        <extracomment>%1 is a row of the board.</extracomment>
        <translation>Spēlē stratēģiju „Horizontāli“: %1</translation>
    </message>
    <message>
        <source>~ Stragety &quot;Horizontal&quot; failed ~</source>
        <translation>~ Stratēģija „Horizontāli“ neizdevās ~</translation>
    </message>
    <message>
        <source>~ Begin stragety &quot;Vertical&quot; ~</source>
        <translation>~ Sāk stratēģiju „Vertikāli“ ~</translation>
    </message>
    <message>
        <source>Playing Stragety &quot;Vertical&quot; in %1</source>
        <extracomment>%1 is a column of the board.</extracomment>
        <translation>Spēlē stratēģiju „Vertikāli“: %1</translation>
    </message>
    <message>
        <source>~ Strategy &quot;Vertical&quot; failed ~</source>
        <translation>~ Stratēģija „Vertikāli“ neizdevās ~</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Fild is already occupied!</source>
        <extracomment>A click on a cell that already holds a mark.</extracomment>
        <translation>Lauciņš jau ir aizņemts!</translation>
    </message>
    <message>
        <source>The game has ended!</source>
        <extracomment>A click on the board after the game has ended.</extracomment>
        <translation>Spēle ir beigusies!</translation>
    </message>
    <message>
        <source>A new game will be started!</source>
        <translation>Tiks sākta jauna spēle!</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>Board</source>
        <translation>Laukums</translation>
    </message>
    <message>
        <source>Computer&apos;s log</source>
        <translation>Datora žurnāls</translation>
    </message>
    <message>
        <source>Computer&apos;s log, up and down</source>
        <translation>Datora žurnāls, augšup un lejup</translation>
    </message>
    <message>
        <source>Computer&apos;s log, left and right</source>
        <translation>Datora žurnāls, pa kreisi un pa labi</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a free cell holds.</extracomment>
        <translation>tukšs</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell of the board; %3 is its mark or &quot;empty&quot;.</extracomment>
        <translation>%1. rinda, %2. kolonna: %3</translation>
    </message>
    <message>
        <source>placed by the computer</source>
        <translation>to ielika dators</translation>
    </message>
    <message>
        <source>Winning line, %1</source>
        <translation>Uzvaras līnija: %1</translation>
    </message>
    <message>
        <source>Winning line</source>
        <translation>Uzvaras līnija</translation>
    </message>
    <message>
        <source>No result yet</source>
        <translation>Vēl nav iznākuma</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <translation>Iznākums: %1</translation>
    </message>
    <message>
        <source>Next mark: %1</source>
        <translation>Nākamā zīme: %1</translation>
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
        <translation>Pabeidza savu līniju: %1. rinda</translation>
    </message>
    <message>
        <source>Completed its own line: column %1</source>
        <translation>Pabeidza savu līniju: %1. kolonna</translation>
    </message>
    <message>
        <source>Completed a line at %1 and won</source>
        <translation>Pabeidza līniju un uzvarēja (lauciņš: %1)</translation>
    </message>
    <message>
        <source>Blocked your line in row %1 at column %2</source>
        <translation>Nobloķēja jūsu līniju %1. rindā pie %2. kolonnas</translation>
    </message>
    <message>
        <source>Blocked your line in column %1 at row %2</source>
        <translation>Nobloķēja jūsu līniju %1. kolonnā pie %2. rindas</translation>
    </message>
    <message>
        <source>Blocked your line on the diagonal from top left at %1</source>
        <translation>Nobloķēja jūsu līniju diagonālē no augšējā kreisā stūra: %1</translation>
    </message>
    <message>
        <source>Blocked your line on the diagonal from top right at %1</source>
        <translation>Nobloķēja jūsu līniju diagonālē no augšējā labā stūra: %1</translation>
    </message>
    <message>
        <source>Took the corner at %1: its opposite corner was free</source>
        <translation>Aizņēma stūri (%1): pretējais stūris bija brīvs</translation>
    </message>
    <message>
        <source>Took the corner at %1</source>
        <translation>Aizņēma stūri: %1</translation>
    </message>
    <message>
        <source>Took the corner at %1: it already held the opposite corner, at %2</source>
        <translation>Aizņēma stūri (%1): pretējais stūris (%2) tam jau piederēja</translation>
    </message>
    <message>
        <source>Started on row %1, which was empty: %2</source>
        <translation>Sāka tukšajā %1. rindā: %2</translation>
    </message>
    <message>
        <source>Built on its own mark in column %1: %2</source>
        <translation>Turpināja no savas zīmes %1. kolonnā: %2</translation>
    </message>
    <message>
        <source>Built on its own mark in row %1: %2</source>
        <translation>Turpināja no savas zīmes %1. rindā: %2</translation>
    </message>
    <message>
        <source>Perfect play: won at %1</source>
        <translation>Nevainojama spēle: uzvarēja (lauciņš: %1)</translation>
    </message>
    <message>
        <source>Perfect play: kept the win</source>
        <translation>Nevainojama spēle: saglabāja uzvaru</translation>
    </message>
    <message>
        <source>Perfect play: held out as long as it could</source>
        <translation>Nevainojama spēle: turējās, cik ilgi vien varēja</translation>
    </message>
    <message>
        <source>Perfect play: kept the draw</source>
        <translation>Nevainojama spēle: saglabāja neizšķirtu</translation>
    </message>
    <message>
        <source>The board was full: it placed nothing</source>
        <translation>Laukums bija pilns: tas neko neielika</translation>
    </message>
    <message>
        <source>At level 1 it takes the first free cell: %1</source>
        <translation>1. līmenī tas aizņem pirmo brīvo lauciņu: %1</translation>
    </message>
    <message>
        <source>Took the centre: it was free</source>
        <translation>Aizņēma centru: tas bija brīvs</translation>
    </message>
    <message>
        <source>Took the first free cell, %1: nothing else applied</source>
        <translation>Aizņēma pirmo brīvo lauciņu (%1): nekas cits nederēja</translation>
    </message>
    <message>
        <source>first free cell</source>
        <translation>pirmais brīvais lauciņš</translation>
    </message>
    <message>
        <source>completion</source>
        <translation>pabeigšana</translation>
    </message>
    <message>
        <source>defence</source>
        <translation>aizsardzība</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>centrs</translation>
    </message>
    <message>
        <source>cross</source>
        <translation>krusts</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>horizontāli</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>vertikāli</translation>
    </message>
    <message>
        <source>last resort</source>
        <translation>pēdējā iespēja</translation>
    </message>
    <message>
        <source>perfect play</source>
        <translation>nevainojama spēle</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nav</translation>
    </message>
    <message>
        <source>A mistake: you could have won at once at %1, completing %2</source>
        <translation>Kļūda: jūs varējāt uzreiz uzvarēt (lauciņš: %1, līnija: %2)</translation>
    </message>
    <message>
        <source>A mistake: it could have won at once at %1, completing %2</source>
        <translation>Kļūda: dators varēja uzreiz uzvarēt (lauciņš: %1, līnija: %2)</translation>
    </message>
    <message>
        <source>A mistake: %3 could have won at once at %1, completing %2</source>
        <translation>Kļūda: %3 varēja uzreiz uzvarēt (lauciņš: %1, līnija: %2)</translation>
    </message>
    <message>
        <source>A mistake: the computer threatened %1, and only %2 stopped it</source>
        <translation>Kļūda: dators draudēja ar līniju (%1), un to varēja apturēt tikai gājiens šeit: %2</translation>
    </message>
    <message>
        <source>A mistake: you threatened %1, and only %2 stopped it</source>
        <translation>Kļūda: jūs draudējāt ar līniju (%1), un to varēja apturēt tikai gājiens šeit: %2</translation>
    </message>
    <message>
        <source>A mistake: %3 threatened %1, and only %2 stopped it</source>
        <translation>Kļūda: %3 draudēja ar līniju (%1), un to varēja apturēt tikai gājiens šeit: %2</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Kļūda: pēc šī gājiena dators varēja izveidot divas līnijas uzreiz (lauciņš: %1; līnijas: %2 un %3), un nobloķēt var tikai vienu</translation>
    </message>
    <message>
        <source>A mistake: after this you could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Kļūda: pēc šī gājiena jūs varējāt izveidot divas līnijas uzreiz (lauciņš: %1; līnijas: %2 un %3), un nobloķēt var tikai vienu</translation>
    </message>
    <message>
        <source>A mistake: after this %4 could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Kļūda: pēc šī gājiena %4 varēja izveidot divas līnijas uzreiz (lauciņš: %1; līnijas: %2 un %3), un nobloķēt var tikai vienu</translation>
    </message>
    <message>
        <source>A mistake: after this the game can only be drawn; %1 would have kept the win</source>
        <translation>Kļūda: pēc šī gājiena iespējams tikai neizšķirts; uzvaru būtu saglabājis gājiens šeit: %1</translation>
    </message>
    <message>
        <source>A mistake: after this you could force a win; %1 would have kept the win</source>
        <translation>Kļūda: pēc šī gājiena jūs varējāt piespiest uzvaru; uzvaru būtu saglabājis gājiens šeit: %1</translation>
    </message>
    <message>
        <source>A mistake: after this you could force a win; %1 would have held the draw</source>
        <translation>Kļūda: pēc šī gājiena jūs varējāt piespiest uzvaru; neizšķirtu būtu noturējis gājiens šeit: %1</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could force a win; %1 would have kept the win</source>
        <translation>Kļūda: pēc šī gājiena dators varēja piespiest uzvaru; uzvaru būtu saglabājis gājiens šeit: %1</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could force a win; %1 would have held the draw</source>
        <translation>Kļūda: pēc šī gājiena dators varēja piespiest uzvaru; neizšķirtu būtu noturējis gājiens šeit: %1</translation>
    </message>
    <message>
        <source>A mistake: after this %2 could force a win; %1 would have kept the win</source>
        <translation>Kļūda: pēc šī gājiena %2 varēja piespiest uzvaru; uzvaru būtu saglabājis gājiens šeit: %1</translation>
    </message>
    <message>
        <source>A mistake: after this %2 could force a win; %1 would have held the draw</source>
        <translation>Kļūda: pēc šī gājiena %2 varēja piespiest uzvaru; neizšķirtu būtu noturējis gājiens šeit: %1</translation>
    </message>
    <message>
        <source>Completed %1 and won</source>
        <translation>Pabeidza līniju (%1) un uzvarēja</translation>
    </message>
    <message>
        <source>Made two lines at once, %1 and %2: only one can be blocked</source>
        <translation>Izveidoja divas līnijas uzreiz (%1 un %2): nobloķēt var tikai vienu</translation>
    </message>
    <message>
        <source>Set up two lines at once: once %1 is blocked at %2, a mark at %3 makes two</source>
        <translation>Sagatavoja divas līnijas uzreiz: kad %1 būs nobloķēta (lauciņš: %2), zīme šeit izveidos divas: %3</translation>
    </message>
    <message>
        <source>Kept the win</source>
        <translation>Saglabāja uzvaru</translation>
    </message>
    <message>
        <source>Kept the draw: the only move that did</source>
        <translation>Saglabāja neizšķirtu: vienīgais gājiens, kas to spēja</translation>
    </message>
    <message>
        <source>Kept the draw</source>
        <translation>Saglabāja neizšķirtu</translation>
    </message>
    <message>
        <source>The game was already lost</source>
        <translation>Spēle jau bija zaudēta</translation>
    </message>
    <message>
        <source>Result: a draw, the board full and no line complete</source>
        <translation>Iznākums: neizšķirts – laukums pilns, un neviena līnija nav pabeigta</translation>
    </message>
    <message>
        <source>Result: you won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Iznākums: jūs uzvarējāt (līnija: %1, pēdējais lauciņš: %2) pēc divām līnijām uzreiz (lauciņš: %3)</translation>
    </message>
    <message>
        <source>Result: you won, completing %1 at %2</source>
        <translation>Iznākums: jūs uzvarējāt (līnija: %1, pēdējais lauciņš: %2)</translation>
    </message>
    <message>
        <source>Result: the computer won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Iznākums: dators uzvarēja (līnija: %1, pēdējais lauciņš: %2) pēc divām līnijām uzreiz (lauciņš: %3)</translation>
    </message>
    <message>
        <source>Result: the computer won, completing %1 at %2</source>
        <translation>Iznākums: dators uzvarēja (līnija: %1, pēdējais lauciņš: %2)</translation>
    </message>
    <message>
        <source>Result: %4 won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Iznākums: %4 uzvarēja (līnija: %1, pēdējais lauciņš: %2) pēc divām līnijām uzreiz (lauciņš: %3)</translation>
    </message>
    <message>
        <source>Result: %3 won, completing %1 at %2</source>
        <translation>Iznākums: %3 uzvarēja (līnija: %1, pēdējais lauciņš: %2)</translation>
    </message>
</context>
<context>
    <name>ReasoningWindow</name>
    <message>
        <source>Move %1: the computer played %2 in %3 at level %4, strategy: %5</source>
        <translation>%1. gājiens: dators ielika %2 (lauciņš: %3), %4. līmenis, stratēģija: %5</translation>
    </message>
    <message>
        <source>Move %1: you played %2 in %3</source>
        <translation>%1. gājiens: jūs ielikāt %2 (lauciņš: %3)</translation>
    </message>
    <message>
        <source>Move %1: %2 played in %3</source>
        <translation>%1. gājiens: spēlēja %2 (lauciņš: %3)</translation>
    </message>
    <message>
        <source>The game&apos;s first mistake</source>
        <translation>Spēles pirmā kļūda</translation>
    </message>
    <message>
        <source>Computer&apos;s reasoning</source>
        <translation>Datora apsvērumi</translation>
    </message>
    <message>
        <source>On each small board: the cell played is framed, the cells the computer weighed are shaded, and a better cell is drawn dashed.</source>
        <translation>Katrā mazajā laukumā nospēlētais lauciņš ir ierāmēts, datora apsvērtie lauciņi – iekrāsoti, bet labāks lauciņš ir iezīmēts ar raustītu līniju.</translation>
    </message>
    <message>
        <source>&amp;Show the log&apos;s lines</source>
        <translation>&amp;Rādīt žurnāla rindas</translation>
    </message>
    <message>
        <source>Each card with the lines the computer wrote to its log for that move</source>
        <translation>Katra kartīte ar rindām, ko dators šajā gājienā ierakstīja žurnālā</translation>
    </message>
    <message>
        <source>Moves of this game</source>
        <translation>Šīs spēles gājieni</translation>
    </message>
    <message>
        <source>Human VS Human: the computer does not play</source>
        <translation>Divi spēlētāji: dators nespēlē</translation>
    </message>
    <message>
        <source>Human VS CPU, the computer playing perfectly: Never lose</source>
        <translation>Pret datoru, dators spēlē nevainojami: Nekad nezaudēt</translation>
    </message>
    <message>
        <source>Human VS CPU, the computer at level %1</source>
        <translation>Pret datoru, dators %1. līmenī</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1. The game&apos;s first mistake</source>
        <translation>%1. Spēles pirmā kļūda</translation>
    </message>
    <message>
        <source>No moves yet in this game.</source>
        <translation>Šajā spēlē vēl nav gājienu.</translation>
    </message>
    <message>
        <source>No mistake so far: every move kept what the position held.</source>
        <translation>Līdz šim nav kļūdu: katrs gājiens saglabāja to, ko pozīcija solīja.</translation>
    </message>
    <message>
        <source>The first mistake: move %1, %2 in %3.</source>
        <translation>Pirmā kļūda: %1. gājiens, %2 (lauciņš: %3).</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>%1 has won</source>
        <extracomment>The result, in large letters under the board; %1 is the mark &quot;X&quot; or &quot;O&quot;.</extracomment>
        <translation>Uzvarēja %1</translation>
    </message>
    <message>
        <source>Nobody has won</source>
        <translation>Neviens nav uzvarējis</translation>
    </message>
    <message>
        <source>%1 has won!</source>
        <extracomment>The result between two people, in large letters under the board; %1 is the mark &quot;X&quot; or &quot;O&quot;.</extracomment>
        <translation>Uzvarēja %1!</translation>
    </message>
    <message>
        <source>Nobody has won!</source>
        <translation>Neviens nav uzvarējis!</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>Against the computer</source>
        <translation>Pret datoru</translation>
    </message>
    <message>
        <source>Between two people</source>
        <translation>Starp diviem cilvēkiem</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A row of the score as a screen reader reads it: %1 the row (&quot;Level 3, Hard&quot;), %2 its first count (&quot;you won 1&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Rezultāti</translation>
    </message>
    <message>
        <source>You won</source>
        <translation>Jūs uzvarējāt</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Neizšķirti</translation>
    </message>
    <message>
        <source>The computer won</source>
        <translation>Dators uzvarēja</translation>
    </message>
    <message>
        <source>Never lose</source>
        <extracomment>The score&apos;s row of the games played while &quot;Never lose&quot; was on.</extracomment>
        <translation>Nekad nezaudēt</translation>
    </message>
    <message>
        <source>X won</source>
        <translation>X uzvarēja</translation>
    </message>
    <message>
        <source>O won</source>
        <translation>O uzvarēja</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spēles</translation>
    </message>
    <message>
        <source>you won %1</source>
        <extracomment>A count of the score, read aloud: &quot;you won 1&quot;.</extracomment>
        <translation>jūsu uzvaras: %1</translation>
    </message>
    <message>
        <source>drawn %1</source>
        <extracomment>A count of the score, read aloud: &quot;drawn 0&quot;.</extracomment>
        <translation>neizšķirti: %1</translation>
    </message>
    <message>
        <source>the computer won %1</source>
        <extracomment>A count of the score, read aloud: &quot;the computer won 0&quot;.</extracomment>
        <translation>datora uzvaras: %1</translation>
    </message>
    <message>
        <source>X won %1</source>
        <extracomment>A count of the score, read aloud: &quot;X won 1&quot;.</extracomment>
        <translation>X uzvaras: %1</translation>
    </message>
    <message>
        <source>O won %1</source>
        <extracomment>A count of the score, read aloud: &quot;O won 0&quot;.</extracomment>
        <translation>O uzvaras: %1</translation>
    </message>
    <message>
        <source>&amp;Reset scores</source>
        <extracomment>The score dialog&apos;s button; &amp; marks its access letter.</extracomment>
        <translation>&amp;Atiestatīt rezultātus</translation>
    </message>
    <message>
        <source>Reset scores</source>
        <translation>Atiestatīt rezultātus</translation>
    </message>
    <message>
        <source>Set every count of the score back to 0? This cannot be undone.</source>
        <translation>Atiestatīt visus rezultātu skaitītājus uz 0? To nevar atsaukt.</translation>
    </message>
    <message>
        <source>The score is reset: every count is 0.</source>
        <translation>Rezultāti atiestatīti: visi skaitītāji ir 0.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quoxel: the settings in %1 are not a regular file; the game starts as new and leaves it as it is</source>
        <translation>quoxel: iestatījumi %1 nav parasts fails; spēle sākas no jauna un atstāj to neskartu</translation>
    </message>
    <message>
        <source>quoxel: the settings in %1 are larger than the game ever writes; the game starts as new and leaves them as they are</source>
        <translation>quoxel: iestatījumi failā %1 ir lielāki, nekā spēle jebkad raksta; spēle sākas no jauna un atstāj tos neskartus</translation>
    </message>
    <message>
        <source>quoxel: cannot read the settings in %1; the game starts as new</source>
        <translation>quoxel: nevar nolasīt iestatījumus failā %1; spēle sākas no jauna</translation>
    </message>
    <message>
        <source>quoxel: cannot keep the settings in %1 (%2); the change is not saved</source>
        <translation>quoxel: nevar saglabāt iestatījumus failā %1 (%2); izmaiņa netiek saglabāta</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>%1, row %2 column %3</source>
        <extracomment>A mark just written; %1 is &quot;X&quot; or &quot;O&quot;, %2 and %3 the cell&apos;s row and column.</extracomment>
        <translation>%1, %2. rinda, %3. kolonna</translation>
    </message>
    <message>
        <source>Computer: %1, row %2 column %3</source>
        <extracomment>The computer&apos;s reply; %1 is &quot;X&quot; or &quot;O&quot;, %2 and %3 the cell&apos;s row and column.</extracomment>
        <translation>Dators: %1, %2. rinda, %3. kolonna</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Neizšķirts</translation>
    </message>
    <message>
        <source>The computer wins: %1</source>
        <translation>Dators uzvar: %1</translation>
    </message>
    <message>
        <source>You win: %1</source>
        <translation>Jūs uzvarat: %1</translation>
    </message>
    <message>
        <source>%1 wins: %2</source>
        <translation>Uzvar %1: %2</translation>
    </message>
    <message>
        <source>%1 to play</source>
        <translation>Jāiet %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>tukšs</translation>
    </message>
    <message>
        <source>Row %1: %2, %3, %4</source>
        <translation>%1. rinda: %2, %3, %4</translation>
    </message>
    <message>
        <source>Hint: %1. Played well from here, this wins</source>
        <extracomment>A hint where the side to move can force a win; %1 is the cell.</extracomment>
        <translation>Padoms: %1. Labi turpinot, šis gājiens uzvar</translation>
    </message>
    <message>
        <source>Hint: %1. The game is lost against best play; this holds out longest</source>
        <extracomment>A hint where best play by the other side wins whatever is played; %1 is the cell.</extracomment>
        <translation>Padoms: %1. Pret labāko spēli spēle ir zaudēta; šis gājiens noturas visilgāk</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Padoms: %1</translation>
    </message>
    <message>
        <source>No hint: the game is over</source>
        <translation>Padoma nav: spēle ir beigusies</translation>
    </message>
    <message>
        <source>No hint: the board is full</source>
        <translation>Padoma nav: laukums ir pilns</translation>
    </message>
    <message>
        <source>Nothing has been said yet</source>
        <translation>Vēl nekas nav pateikts</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Jauna spēle</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <extracomment>%1 is the marks taken back: &quot;X, row 2 column 2; O, row 1 column 1&quot;.</extracomment>
        <translation>Atsaukts: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <extracomment>%1 is the marks put back: &quot;X, row 2 column 2; O, row 1 column 1&quot;.</extracomment>
        <translation>Atatsaukts: %1</translation>
    </message>
    <message>
        <source>%1: on</source>
        <extracomment>%1 is an option of the menu, just ticked: &quot;Never lose: on&quot;.</extracomment>
        <translation>%1: ieslēgts</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>%1 is an option of the menu, just unticked: &quot;Never lose: off&quot;.</extracomment>
        <translation>%1: izslēgts</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>%1. rinda, %2. kolonna</translation>
    </message>
    <message>
        <source>diagonal from top left</source>
        <translation>diagonāle no augšējā kreisā stūra</translation>
    </message>
    <message>
        <source>diagonal from top right</source>
        <translation>diagonāle no augšējā labā stūra</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>%1. rinda</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>%1. kolonna</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Your settings and score cannot be kept: %1. The game goes on, and tries again at each change.</source>
        <translation>Jūsu iestatījumus un rezultātus nevar saglabāt: %1. Spēle turpinās un mēģina vēlreiz pēc katras izmaiņas.</translation>
    </message>
    <message>
        <source>Your settings and score are kept again.</source>
        <translation>Jūsu iestatījumi un rezultāti atkal tiek saglabāti.</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>Right-click or press the Menu key for the menu</source>
        <translation>Lai atvērtu izvēlni, noklikšķiniet ar peles labo pogu vai nospiediet izvēlnes taustiņu</translation>
    </message>
    <message>
        <source>Two people take turns at this window</source>
        <translation>Divi cilvēki pēc kārtas spēlē pie šī loga</translation>
    </message>
    <message>
        <source>You play against the computer</source>
        <translation>Jūs spēlējat pret datoru</translation>
    </message>
    <message>
        <source>The computer makes the first move of every new game; a change starts a new game</source>
        <translation>Katras jaunas spēles pirmo gājienu izdara dators; izmaiņa sāk jaunu spēli</translation>
    </message>
    <message>
        <source>Start a new game; Undo brings this one back</source>
        <translation>Sākt jaunu spēli; „Atsaukt“ atjauno šo</translation>
    </message>
    <message>
        <source>The computer&apos;s reasoning in this game, line by line</source>
        <translation>Datora apsvērumi šajā spēlē, rindu pa rindai</translation>
    </message>
    <message>
        <source>The mark the next move writes</source>
        <translation>Zīme, ko ieraksta nākamais gājiens</translation>
    </message>
    <message>
        <source>The level does not apply while &quot;Never lose&quot; is on: the computer plays perfectly</source>
        <translation>Līmenis nav spēkā, kamēr ieslēgts „Nekad nezaudēt“: dators spēlē nevainojami</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Spiel</source>
        <extracomment>The title of the group of options beside the board (the English text is German for &quot;game&quot;).</extracomment>
        <translation>Spēle</translation>
    </message>
    <message>
        <source>Human VS Human</source>
        <extracomment>A radio button 121 pixels wide, its circle included.</extracomment>
        <translation>Divi spēlētāji</translation>
    </message>
    <message>
        <source>Human VS CPU</source>
        <extracomment>A radio button 97 pixels wide, its circle included.</extracomment>
        <translation>Pret datoru</translation>
    </message>
    <message>
        <source>CPU starts</source>
        <extracomment>A check box 89 pixels wide, its box included: the computer makes the first move of every game.</extracomment>
        <translation>Dators sāk</translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>Above the computer&apos;s level slider, 29 pixels wide.</extracomment>
        <translation>Līmenis:</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>The button that starts a new game.</extracomment>
        <translation>Atiestatīt</translation>
    </message>
    <message>
        <source>Next:</source>
        <extracomment>In large letters before the mark that is played next, 80 pixels wide: a short word.</extracomment>
        <translation>Gājiens:</translation>
    </message>
</context>
</TS>
