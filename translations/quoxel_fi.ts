<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en">
<context>
    <name>Actions</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Pikanäppäimet</translation>
    </message>
    <message>
        <source>About Quoxel</source>
        <translation>Tietoja Quoxelista</translation>
    </message>
    <message>
        <source>Noughts and crosses against a friend or the computer.</source>
        <translation>Ristinollaa ystävää tai tietokonetta vastaan.</translation>
    </message>
    <message>
        <source>MIT licence. Copyright (c) 2026 The Quoxel developers.</source>
        <translation>MIT-lisenssi. Copyright (c) 2026 Quoxelin kehittäjät.</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Uusi peli</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Kumoa</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>Vi&amp;hje</translation>
    </message>
    <message>
        <source>Read the &amp;board</source>
        <translation>Lu&amp;e pelilauta ääneen</translation>
    </message>
    <message>
        <source>Sa&amp;y that again</source>
        <translation>Sano se uudes&amp;taan</translation>
    </message>
    <message>
        <source>&amp;Computer&apos;s reasoning</source>
        <translation>T&amp;ietokoneen päättely</translation>
    </message>
    <message>
        <source>Show the computer&apos;s &amp;last move</source>
        <translation>&amp;Näytä tietokoneen viimeisin siirto</translation>
    </message>
    <message>
        <source>&amp;Pause before the computer replies</source>
        <translation>&amp;Odota ennen tietokoneen vastausta</translation>
    </message>
    <message>
        <source>Ne&amp;ver lose</source>
        <translation>Älä koskaan hä&amp;viä</translation>
    </message>
    <message>
        <source>&amp;Score</source>
        <translation>Tulo&amp;staulu</translation>
    </message>
    <message>
        <source>Re&amp;member my settings</source>
        <translation>&amp;Muista asetukseni</translation>
    </message>
    <message>
        <source>Ho&amp;w to play</source>
        <translation>&amp;Peliohjeet</translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation>Pik&amp;anäppäimet</translation>
    </message>
    <message>
        <source>&amp;About Quoxel</source>
        <translation>Tietoja &amp;Quoxelista</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Lopeta</translation>
    </message>
    <message>
        <source>Open this window&apos;s menu</source>
        <translation>Avaa tämän ikkunan valikko</translation>
    </message>
    <message>
        <source>R&amp;edo</source>
        <translation>Tee uu&amp;delleen</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Widget style: Fusion, Windows, ...</source>
        <translation>Käyttöliittymäelementtien tyyli: Fusion, Windows, …</translation>
    </message>
    <message>
        <source>A Qt style sheet for the window.</source>
        <translation>Qt-tyylitiedosto ikkunalle.</translation>
    </message>
    <message>
        <source>Print how many widgets were left at exit.</source>
        <translation>Tulosta lopetettaessa, kuinka monta elementtiä jäi jäljelle.</translation>
    </message>
    <message>
        <source>Noughts and crosses against a friend or the computer.</source>
        <translation>Ristinollaa ystävää tai tietokonetta vastaan.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Odottamaton argumentti ”%1”.</translation>
    </message>
    <message>
        <source>quoxel: %1 Try &apos;quoxel --help&apos;.</source>
        <translation>quoxel: %1 Kokeile komentoa ”quoxel --help”.</translation>
    </message>
    <message>
        <source>the platform %1 with no display (DISPLAY is not set)</source>
        <extracomment>A platform tried, put after &quot;with&quot; in &quot;quoxel: cannot open a window with %1&quot;.</extracomment>
        <translation>alustalla %1 ilman näyttöä (ympäristömuuttujaa DISPLAY ei ole asetettu)</translation>
    </message>
    <message>
        <source>the platform %1 on the display %2</source>
        <extracomment>A platform tried, %2 the display&apos;s name (&quot;:0&quot;, &quot;wayland-0&quot;).</extracomment>
        <translation>alustalla %1 näytöllä %2</translation>
    </message>
    <message>
        <source>the platform %1</source>
        <translation>alustalla %1</translation>
    </message>
    <message>
        <source>%1, nor with %2</source>
        <extracomment>Two or more platforms tried: %1 those before (itself this text where three were tried), %2 the next one.</extracomment>
        <translation>%1 eikä %2</translation>
    </message>
    <message>
        <source>quoxel: cannot open a window with %1</source>
        <translation>quoxel: ikkunaa ei voi avata %1</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a scale factor from 0.1 to 10; ignored</source>
        <translation>quoxel: %1=%2 ei ole skaalauskerroin väliltä 0,1–10; ohitetaan</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a list of scale factors from 0.1 to 10; ignored</source>
        <translation>quoxel: %1=%2 ei ole luettelo skaalauskertoimista väliltä 0,1–10; ohitetaan</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a DPI from 10 to 960; ignored</source>
        <translation>quoxel: %1=%2 ei ole DPI-arvo väliltä 10–960; ohitetaan</translation>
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
        <translation>Peli</translation>
    </message>
    <message>
        <source>Two sides write X and O on the board in turn. The first to fill a row, a column or a diagonal with its mark wins; a full board without such a line is a draw, &quot;Nobody has won&quot;.</source>
        <translation>Kaksi osapuolta kirjoittaa vuorotellen X:n ja O:n pelilaudalle. Se, joka ensimmäisenä täyttää rivin, sarakkeen tai lävistäjän merkillään, voittaa; täysi pelilauta ilman tällaista suoraa on tasapeli: ”Kukaan ei voittanut”.</translation>
    </message>
    <message>
        <source>Click a free cell, or press its digit (1 to 9 in reading order, the keypad as it is laid out), to write the mark shown after &quot;Next:&quot;. A taken cell, or a click once the game is over, is answered by a message and changes nothing.</source>
        <translation>Napsauta vapaata ruutua tai paina sen numeroa (1–9 lukemisjärjestyksessä, numeronäppäimistöllä sen asettelun mukaan), niin kohdan ”Vuorossa:” jälkeen näkyvä merkki kirjoitetaan ruutuun. Varattuun ruutuun tai pelin päätyttyä tehtyyn napsautukseen vastataan ilmoituksella, eikä mikään muutu.</translation>
    </message>
    <message>
        <source>Against the computer or a friend</source>
        <translation>Tietokonetta tai ystävää vastaan</translation>
    </message>
    <message>
        <source>&quot;Human VS CPU&quot;, the mode at start: you play against the computer, which answers each of your moves at once. &quot;Human VS Human&quot;: two people take turns at this window. The mode can change in the middle of a game; the board stays.</source>
        <translation>”Tietokonetta vastaan”, tila käynnistettäessä: tietokone vastaa heti jokaiseen siirtoosi. ”Kaksinpeli”: kaksi ihmistä pelaa vuorotellen tässä ikkunassa. Tilaa voi vaihtaa kesken pelin; pelilauta säilyy.</translation>
    </message>
    <message>
        <source>The levels</source>
        <translation>Tasot</translation>
    </message>
    <message>
        <source>The slider sets how the computer plays, from &quot;Easy&quot; (level 0) to &quot;Hard&quot; (level 3, the level at start):</source>
        <translation>Liukusäädin määrää, miten tietokone pelaa, tasosta ”Helppo” (taso 0) tasoon ”Vaikea” (taso 3, taso käynnistettäessä):</translation>
    </message>
    <message>
        <source>Who starts, and with which mark</source>
        <translation>Kuka aloittaa ja millä merkillä</translation>
    </message>
    <message>
        <source>&quot;Reset&quot;, or %1, starts a new game. It opens with the mark the last game ended on, so the next game may start with O rather than X: the mark after &quot;Next:&quot; is the one the first move writes.</source>
        <translation>”Aloita alusta” tai %1 aloittaa uuden pelin. Se alkaa merkillä, johon edellinen peli päättyi, joten seuraava peli voi alkaa O:lla X:n sijaan: kohdan ”Vuorossa:” jälkeen näkyvä merkki on se, jonka ensimmäinen siirto kirjoittaa.</translation>
    </message>
    <message>
        <source>When &quot;CPU starts&quot; is ticked, the computer makes the first move of every new game. Ticking or unticking it starts a new game.</source>
        <translation>Kun kohta ”Tietokone aloittaa” on valittuna, tietokone tekee jokaisen uuden pelin ensimmäisen siirron. Valinnan tekeminen tai poistaminen aloittaa uuden pelin.</translation>
    </message>
    <message>
        <source>The log and the computer&apos;s reasoning</source>
        <translation>Loki ja tietokoneen päättely</translation>
    </message>
    <message>
        <source>The box at the bottom is the computer&apos;s log: as it moves, it lists the strategies it tries, drops or plays, in its own words, and a last line &quot;Anylse:&quot; or &quot;Analyse:&quot; with the board read as a number.</source>
        <translation>Alareunan kenttä on tietokoneen loki: siirtäessään tietokone luettelee omin sanoin strategiat, joita se kokeilee, hylkää tai pelaa, ja lopuksi rivin ”Analyysi:”, jossa pelilauta on luettu lukuna.</translation>
    </message>
    <message>
        <source>The log names a cell by two digits, its row and then its column: &quot;13&quot; is row 1, column 3. Its defence lines check the rows as &quot;Strategy 1&quot; to &quot;Strategy 3&quot; and the columns as &quot;Row 1&quot; to &quot;Row 3&quot;, so &quot;Leak in Row2 found&quot; may mean row 2 or column 2; the reasoning window says which, in plain words.</source>
        <translation>Loki nimeää ruudun kahdella numerolla, ensin rivi ja sitten sarake: ”13” on rivi 1, sarake 3. Puolustusvaiheessa loki käsittelee rivejä nimillä ”Strategia 1”–”Strategia 3” ja sarakkeita nimillä ”Rivi 1”–”Rivi 3”, joten ”Aukko löytyi rivistä 2” voi tarkoittaa riviä 2 tai saraketta 2; päättelyikkuna kertoo selvin sanoin, kummasta on kyse.</translation>
    </message>
    <message>
        <source>&quot;Computer&apos;s reasoning&quot; (%1) tells the game in a window of its own, move by move: the level and the strategy of each of the computer&apos;s marks, the cells it weighed, and whether each move, yours too, kept the win or the draw, with the idea behind it: a win missed, a threat not blocked, two lines at once made or allowed, the only move that held the draw. Its last card tells how the game ended.</source>
        <translation>”Tietokoneen päättely” (%1) kertoo pelin omassa ikkunassaan siirto siirrolta: kunkin tietokoneen tekemän merkin tason ja strategian, ruudut, joita se punnitsi, ja sen, säilyttikö kukin siirto, myös omasi, voiton tai tasapelin, sekä ajatuksen sen takana: ohitettu voitto, torjumatta jäänyt uhka, kaksi suoraa kerralla tehtynä tai sallittuna, ainoa siirto, joka piti tasapelin. Viimeinen kortti kertoo, miten peli päättyi.</translation>
    </message>
    <message>
        <source>Help while you play</source>
        <translation>Apua pelin aikana</translation>
    </message>
    <message>
        <source>%1 gives a hint: the focus moves to the best cell for the side to move, which is ringed until the next move, and a note at the cell names it, with what best play holds from there when it is a win or a loss.</source>
        <translation>%1 antaa vihjeen: kohdistus siirtyy parhaaseen ruutuun sille osapuolelle, jonka vuoro on, ja ruutu pysyy rengastettuna seuraavaan siirtoon asti; ruudun luona oleva huomautus nimeää ruudun ja kertoo, mihin paras peli siitä johtaa, kun tulos on voitto tai tappio.</translation>
    </message>
    <message>
        <source>%1 undoes: against the computer your move and its reply, between people one mark; after a new game it brings the last game back whole. %2 redoes.</source>
        <translation>%1 kumoaa: tietokonetta vastaan oman siirtosi ja tietokoneen vastauksen, ihmisten kesken yhden merkin; uuden pelin jälkeen se palauttaa edellisen pelin kokonaan. %2 tekee uudelleen.</translation>
    </message>
    <message>
        <source>&quot;Score&quot; (%1) shows the wins, draws and losses against the computer at each level, and the games between two people.</source>
        <translation>”Tulostaulu” (%1) näyttää voitot, tasapelit ja tappiot tietokonetta vastaan kullakin tasolla sekä kahden ihmisen väliset pelit.</translation>
    </message>
    <message>
        <source>&quot;Never lose&quot;, in the menu, has the computer play perfectly, so that it never loses: a partner to learn against. The level slider is set aside while it is on, and its games count in a row of their own in the score.</source>
        <translation>Valikon ”Älä koskaan häviä” -valinta saa tietokoneen pelaamaan täydellisesti, niin ettei se koskaan häviä: vastustaja, jota vastaan voi harjoitella. Tasoliukusäädin ei ole käytössä, kun valinta on päällä, ja näin pelatut pelit lasketaan tulostaulussa omalle rivilleen.</translation>
    </message>
    <message>
        <source>%1 reads the whole board row by row, and %2 says the last announcement again, to a screen reader and as a note over the board.</source>
        <translation>%1 lukee koko pelilaudan rivi riviltä ja %2 toistaa viimeisimmän ilmoituksen ruudunlukijalle ja huomautuksena pelilaudan yllä.</translation>
    </message>
    <message>
        <source>The menu</source>
        <translation>Valikko</translation>
    </message>
    <message>
        <source>Right-click anywhere in the window but the log, or press the Menu key or %1, for the window&apos;s menu: a new game, undo and redo, the hint, the computer&apos;s reasoning, the options, the score, this help and the list of keys.</source>
        <translation>Napsauta hiiren oikealla painikkeella missä tahansa ikkunassa paitsi lokissa tai paina valikkonäppäintä tai %1, niin ikkunan valikko avautuu: uusi peli, kumoa ja tee uudelleen, vihje, tietokoneen päättely, asetukset, tulostaulu, tämä ohje ja näppäinluettelo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;: %2</source>
        <extracomment>A line of How to play&apos;s list of keys: %1 the keys, %2 what they do.</extracomment>
        <translation>&lt;b&gt;%1&lt;/b&gt;: %2</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Näppäimet</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Peliohjeet</translation>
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
        <translation>Pelaa numeroa vastaava ruutu lukemisjärjestyksessä</translation>
    </message>
    <message>
        <source>Keypad 1 … 9</source>
        <translation>Numeronäppäimistö 1 … 9</translation>
    </message>
    <message>
        <source>Play the cell in the keypad&apos;s layout (7 8 9 on top)</source>
        <translation>Pelaa ruutu numeronäppäimistön asettelun mukaan (7 8 9 ylimpänä)</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Nuolinäppäimet</translation>
    </message>
    <message>
        <source>Move between the cells</source>
        <translation>Siirry ruudusta toiseen</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Välilyönti</translation>
    </message>
    <message>
        <source>Play the cell that has the focus</source>
        <translation>Pelaa kohdistettu ruutu</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Sarkain</translation>
    </message>
    <message>
        <source>Move through the controls</source>
        <translation>Siirry säätimestä toiseen</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Easy</source>
        <extracomment>Above the level slider&apos;s low end, 23 pixels wide: a word of at most five or six letters. It also names level 0, &quot;Level 0, Easy&quot;.</extracomment>
        <translation>Helppo</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>Above the level slider&apos;s high end, 23 pixels wide: a word of at most five or six letters. It also names level 3, &quot;Level 3, Hard&quot;.</extracomment>
        <translation>Vaikea</translation>
    </message>
    <message>
        <source>Level %1, %2</source>
        <extracomment>A level at an end of the slider: %1 its number, %2 the word at that end (&quot;Easy&quot;, &quot;Hard&quot;).</extracomment>
        <translation>Taso %1, %2</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Taso %1</translation>
    </message>
    <message>
        <source>takes the centre, then plays along rows and columns; stronger than level 1, weaker than levels 2 and 3</source>
        <translation>ottaa keskiruudun ja pelaa sitten rivejä ja sarakkeita pitkin; vahvempi kuin taso 1, heikompi kuin tasot 2 ja 3</translation>
    </message>
    <message>
        <source>takes the first free cell, reading from the top left; the weakest level</source>
        <translation>ottaa ensimmäisen vapaan ruudun vasemmasta yläkulmasta lukien; heikoin taso</translation>
    </message>
    <message>
        <source>blocks your lines, and takes a corner when it holds the centre; stronger than levels 0 and 1</source>
        <translation>tukkii suorasi ja ottaa kulman, kun keskiruutu on tietokoneella; vahvempi kuin tasot 0 ja 1</translation>
    </message>
    <message>
        <source>completes its own lines, then blocks yours; the strongest level</source>
        <translation>täydentää omat suoransa ja tukkii sitten sinun suorasi; vahvin taso</translation>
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
        <translation>Analyysi: %1</translation>
    </message>
    <message>
        <source>Anylse: %1</source>
        <extracomment>The computer&apos;s log; %1 is the board read as one number.</extracomment>
        <translation>Analyysi: %1</translation>
    </message>
    <message>
        <source>Building Field...</source>
        <translation>Rakennetaan pelilautaa …</translation>
    </message>
    <message>
        <source>Perfect play</source>
        <extracomment>A line of the computer&apos;s log while &quot;Never lose&quot; is on, in place of its strategies&apos; lines.</extracomment>
        <translation>Täydellinen peli</translation>
    </message>
    <message>
        <source>Low Lewel Choice: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Matalan tason valinta: %1-%2</translation>
    </message>
    <message>
        <source>Check &quot;Nonsenese&quot; stragety: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Tarkistetaan strategia ”Hölynpöly”: %1-%2</translation>
    </message>
    <message>
        <source>~ Starting Specialstragety ~</source>
        <translation>~ Aloitetaan erikoisstrategia ~</translation>
    </message>
    <message>
        <source>Specialstragety playable in %1 %2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Erikoisstrategia pelattavissa ruudussa %1 %2</translation>
    </message>
    <message>
        <source>Specialstragety playable in%1 3</source>
        <extracomment>%1 is the row of a cell in the third column.</extracomment>
        <translation>Erikoisstrategia pelattavissa ruudussa %1 3</translation>
    </message>
    <message>
        <source>~ Starting defence~</source>
        <translation>~ Aloitetaan puolustus ~</translation>
    </message>
    <message>
        <source>Checking Strategy %1 for leaks</source>
        <extracomment>%1 is a row of the board, which the log calls a strategy.</extracomment>
        <translation>Etsitään aukkoja strategiasta %1</translation>
    </message>
    <message>
        <source>Checking Row %1 for leaks</source>
        <extracomment>%1 is a column of the board, which the log calls a row.</extracomment>
        <translation>Etsitään aukkoja rivistä %1</translation>
    </message>
    <message>
        <source>Leak in Row%1 found</source>
        <extracomment>%1 is the row or the column that was checked.</extracomment>
        <translation>Aukko löytyi rivistä %1</translation>
    </message>
    <message>
        <source>Checking Strategy 11-22-33 for leaks</source>
        <translation>Etsitään aukkoja strategiasta 11-22-33</translation>
    </message>
    <message>
        <source>Leak in Stragety 11-22-33 found!</source>
        <translation>Aukko löytyi strategiasta 11-22-33!</translation>
    </message>
    <message>
        <source>Checking Strategy 13-22-33 for leaks</source>
        <translation>Etsitään aukkoja strategiasta 13-22-33</translation>
    </message>
    <message>
        <source>Possibility to defend in: %1</source>
        <extracomment>%1 is the free cell&apos;s place in its row or column.</extracomment>
        <translation>Puolustusmahdollisuus kohdassa: %1</translation>
    </message>
    <message>
        <source>Possibility to defend in: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Puolustusmahdollisuus kohdassa: %1-%2</translation>
    </message>
    <message>
        <source>~ No need of defence ~</source>
        <translation>~ Ei tarvetta puolustukseen ~</translation>
    </message>
    <message>
        <source>~ Starting Cross strageties ~</source>
        <translation>~ Aloitetaan rististrategiat ~</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 13-22-31 inizialised:</source>
        <translation>Strategia ”Risti” 13-22-31 alustettu:</translation>
    </message>
    <message>
        <source>Playing Stragety 13-22-31</source>
        <translation>Pelataan strategiaa 13-22-31</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 13-22-31 canceled!</source>
        <translation>Strategia ”Risti” 13-22-31 peruttu!</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 31-13-13 inizialised:</source>
        <translation>Strategia ”Risti” 31-13-13 alustettu:</translation>
    </message>
    <message>
        <source>Playing Stragety 31-13-13</source>
        <translation>Pelataan strategiaa 31-13-13</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 31-13-13 canceled</source>
        <translation>Strategia ”Risti” 31-13-13 peruttu</translation>
    </message>
    <message>
        <source>Stragety 33-11-11 inizialised:</source>
        <translation>Strategia 33-11-11 alustettu:</translation>
    </message>
    <message>
        <source>Playing Stragety 11-22-33</source>
        <translation>Pelataan strategiaa 11-22-33</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 33-11-11 canceled</source>
        <translation>Strategia ”Risti” 33-11-11 peruttu</translation>
    </message>
    <message>
        <source>Stragety 11-33-33 inizialised:</source>
        <translation>Strategia 11-33-33 alustettu:</translation>
    </message>
    <message>
        <source>Playing Stragety 11-33-33</source>
        <translation>Pelataan strategiaa 11-33-33</translation>
    </message>
    <message>
        <source>~ Cross-Stragety failed! ~</source>
        <translation>~ Rististrategia epäonnistui! ~</translation>
    </message>
    <message>
        <source>~ Starting stragety &quot;Horizontal&quot; ~</source>
        <translation>~ Aloitetaan strategia ”Vaaka” ~</translation>
    </message>
    <message>
        <source>Playing stragety &quot;Horizontal&quot; in %1</source>
        <extracomment>%1 is a row of the board.</extracomment>
        <translation>Pelataan strategiaa ”Vaaka” rivillä %1</translation>
    </message>
    <message>
        <source>~ Stragety &quot;Horizontal&quot; failed ~</source>
        <translation>~ Strategia ”Vaaka” epäonnistui ~</translation>
    </message>
    <message>
        <source>~ Begin stragety &quot;Vertical&quot; ~</source>
        <translation>~ Aloitetaan strategia ”Pysty” ~</translation>
    </message>
    <message>
        <source>Playing Stragety &quot;Vertical&quot; in %1</source>
        <extracomment>%1 is a column of the board.</extracomment>
        <translation>Pelataan strategiaa ”Pysty” sarakkeessa %1</translation>
    </message>
    <message>
        <source>~ Strategy &quot;Vertical&quot; failed ~</source>
        <translation>~ Strategia ”Pysty” epäonnistui ~</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Fild is already occupied!</source>
        <extracomment>A click on a cell that already holds a mark.</extracomment>
        <translation>Ruutu on jo varattu!</translation>
    </message>
    <message>
        <source>The game has ended!</source>
        <extracomment>A click on the board after the game has ended.</extracomment>
        <translation>Peli on päättynyt!</translation>
    </message>
    <message>
        <source>A new game will be started!</source>
        <translation>Uusi peli alkaa!</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>Board</source>
        <translation>Pelilauta</translation>
    </message>
    <message>
        <source>Computer&apos;s log</source>
        <translation>Tietokoneen loki</translation>
    </message>
    <message>
        <source>Computer&apos;s log, up and down</source>
        <translation>Tietokoneen loki, ylös ja alas</translation>
    </message>
    <message>
        <source>Computer&apos;s log, left and right</source>
        <translation>Tietokoneen loki, vasemmalle ja oikealle</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a free cell holds.</extracomment>
        <translation>tyhjä</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell of the board; %3 is its mark or &quot;empty&quot;.</extracomment>
        <translation>Rivi %1, sarake %2: %3</translation>
    </message>
    <message>
        <source>placed by the computer</source>
        <translation>tietokoneen asettama</translation>
    </message>
    <message>
        <source>Winning line, %1</source>
        <translation>Voittosuora, %1</translation>
    </message>
    <message>
        <source>Winning line</source>
        <translation>Voittosuora</translation>
    </message>
    <message>
        <source>No result yet</source>
        <translation>Ei vielä tulosta</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <translation>Tulos: %1</translation>
    </message>
    <message>
        <source>Next mark: %1</source>
        <translation>Seuraava merkki: %1</translation>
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
        <translation>Täydensi oman suoransa: rivi %1</translation>
    </message>
    <message>
        <source>Completed its own line: column %1</source>
        <translation>Täydensi oman suoransa: sarake %1</translation>
    </message>
    <message>
        <source>Completed a line at %1 and won</source>
        <translation>Täydensi suoran siirrolla ruutuun %1 ja voitti</translation>
    </message>
    <message>
        <source>Blocked your line in row %1 at column %2</source>
        <translation>Tukki suorasi rivillä %1 sarakkeen %2 kohdalla</translation>
    </message>
    <message>
        <source>Blocked your line in column %1 at row %2</source>
        <translation>Tukki suorasi sarakkeessa %1 rivin %2 kohdalla</translation>
    </message>
    <message>
        <source>Blocked your line on the diagonal from top left at %1</source>
        <translation>Tukki suorasi vasemmasta yläkulmasta alkavalla lävistäjällä ruudussa %1</translation>
    </message>
    <message>
        <source>Blocked your line on the diagonal from top right at %1</source>
        <translation>Tukki suorasi oikeasta yläkulmasta alkavalla lävistäjällä ruudussa %1</translation>
    </message>
    <message>
        <source>Took the corner at %1: its opposite corner was free</source>
        <translation>Otti kulmaruudun %1: vastakkainen kulma oli vapaa</translation>
    </message>
    <message>
        <source>Took the corner at %1</source>
        <translation>Otti kulmaruudun %1</translation>
    </message>
    <message>
        <source>Took the corner at %1: it already held the opposite corner, at %2</source>
        <translation>Otti kulmaruudun %1: vastakkainen kulma, ruutu %2, oli jo tietokoneella</translation>
    </message>
    <message>
        <source>Started on row %1, which was empty: %2</source>
        <translation>Aloitti rivillä %1, joka oli tyhjä: %2</translation>
    </message>
    <message>
        <source>Built on its own mark in column %1: %2</source>
        <translation>Rakensi oman merkkinsä varaan sarakkeessa %1: %2</translation>
    </message>
    <message>
        <source>Built on its own mark in row %1: %2</source>
        <translation>Rakensi oman merkkinsä varaan rivillä %1: %2</translation>
    </message>
    <message>
        <source>Perfect play: won at %1</source>
        <translation>Täydellinen peli: voitti siirrolla ruutuun %1</translation>
    </message>
    <message>
        <source>Perfect play: kept the win</source>
        <translation>Täydellinen peli: säilytti voiton</translation>
    </message>
    <message>
        <source>Perfect play: held out as long as it could</source>
        <translation>Täydellinen peli: piti pintansa niin kauan kuin pystyi</translation>
    </message>
    <message>
        <source>Perfect play: kept the draw</source>
        <translation>Täydellinen peli: säilytti tasapelin</translation>
    </message>
    <message>
        <source>The board was full: it placed nothing</source>
        <translation>Pelilauta oli täynnä: tietokone ei asettanut mitään</translation>
    </message>
    <message>
        <source>At level 1 it takes the first free cell: %1</source>
        <translation>Tasolla 1 tietokone ottaa ensimmäisen vapaan ruudun: %1</translation>
    </message>
    <message>
        <source>Took the centre: it was free</source>
        <translation>Otti keskiruudun: se oli vapaa</translation>
    </message>
    <message>
        <source>Took the first free cell, %1: nothing else applied</source>
        <translation>Otti ensimmäisen vapaan ruudun (%1): mikään muu ei sopinut</translation>
    </message>
    <message>
        <source>first free cell</source>
        <translation>ensimmäinen vapaa ruutu</translation>
    </message>
    <message>
        <source>completion</source>
        <translation>täydentäminen</translation>
    </message>
    <message>
        <source>defence</source>
        <translation>puolustus</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>keskiruutu</translation>
    </message>
    <message>
        <source>cross</source>
        <translation>risti</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>vaaka</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>pysty</translation>
    </message>
    <message>
        <source>last resort</source>
        <translation>viimeinen keino</translation>
    </message>
    <message>
        <source>perfect play</source>
        <translation>täydellinen peli</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ei mikään</translation>
    </message>
    <message>
        <source>A mistake: you could have won at once at %1, completing %2</source>
        <translation>Virhe: olisit voinut voittaa heti siirrolla ruutuun %1 ja täydentää suoran %2</translation>
    </message>
    <message>
        <source>A mistake: it could have won at once at %1, completing %2</source>
        <translation>Virhe: tietokone olisi voinut voittaa heti siirrolla ruutuun %1 ja täydentää suoran %2</translation>
    </message>
    <message>
        <source>A mistake: %3 could have won at once at %1, completing %2</source>
        <translation>Virhe: %3 olisi voinut voittaa heti siirrolla ruutuun %1 ja täydentää suoran %2</translation>
    </message>
    <message>
        <source>A mistake: the computer threatened %1, and only %2 stopped it</source>
        <translation>Virhe: tietokone uhkasi täydentää suoran %1 ja vain siirto ruutuun %2 olisi estänyt sen</translation>
    </message>
    <message>
        <source>A mistake: you threatened %1, and only %2 stopped it</source>
        <translation>Virhe: sinä uhkasit täydentää suoran %1 ja vain siirto ruutuun %2 olisi estänyt sen</translation>
    </message>
    <message>
        <source>A mistake: %3 threatened %1, and only %2 stopped it</source>
        <translation>Virhe: %3 uhkasi täydentää suoran %1 ja vain siirto ruutuun %2 olisi estänyt sen</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Virhe: tämän jälkeen tietokone pystyi siirrolla ruutuun %1 tekemään kaksi suoraa kerralla, %2 ja %3, ja vain toisen voi tukkia</translation>
    </message>
    <message>
        <source>A mistake: after this you could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Virhe: tämän jälkeen sinä pystyit siirrolla ruutuun %1 tekemään kaksi suoraa kerralla, %2 ja %3, ja vain toisen voi tukkia</translation>
    </message>
    <message>
        <source>A mistake: after this %4 could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Virhe: tämän jälkeen %4 pystyi siirrolla ruutuun %1 tekemään kaksi suoraa kerralla, %2 ja %3, ja vain toisen voi tukkia</translation>
    </message>
    <message>
        <source>A mistake: after this the game can only be drawn; %1 would have kept the win</source>
        <translation>Virhe: tämän jälkeen peli voi päättyä vain tasapeliin; siirto ruutuun %1 olisi säilyttänyt voiton</translation>
    </message>
    <message>
        <source>A mistake: after this you could force a win; %1 would have kept the win</source>
        <translation>Virhe: tämän jälkeen sinä pystyit pakottamaan voiton; siirto ruutuun %1 olisi säilyttänyt voiton</translation>
    </message>
    <message>
        <source>A mistake: after this you could force a win; %1 would have held the draw</source>
        <translation>Virhe: tämän jälkeen sinä pystyit pakottamaan voiton; siirto ruutuun %1 olisi pitänyt tasapelin</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could force a win; %1 would have kept the win</source>
        <translation>Virhe: tämän jälkeen tietokone pystyi pakottamaan voiton; siirto ruutuun %1 olisi säilyttänyt voiton</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could force a win; %1 would have held the draw</source>
        <translation>Virhe: tämän jälkeen tietokone pystyi pakottamaan voiton; siirto ruutuun %1 olisi pitänyt tasapelin</translation>
    </message>
    <message>
        <source>A mistake: after this %2 could force a win; %1 would have kept the win</source>
        <translation>Virhe: tämän jälkeen %2 pystyi pakottamaan voiton; siirto ruutuun %1 olisi säilyttänyt voiton</translation>
    </message>
    <message>
        <source>A mistake: after this %2 could force a win; %1 would have held the draw</source>
        <translation>Virhe: tämän jälkeen %2 pystyi pakottamaan voiton; siirto ruutuun %1 olisi pitänyt tasapelin</translation>
    </message>
    <message>
        <source>Completed %1 and won</source>
        <translation>Täydensi suoran %1 ja voitti</translation>
    </message>
    <message>
        <source>Made two lines at once, %1 and %2: only one can be blocked</source>
        <translation>Teki kaksi suoraa kerralla, %1 ja %2: vain toisen voi tukkia</translation>
    </message>
    <message>
        <source>Set up two lines at once: once %1 is blocked at %2, a mark at %3 makes two</source>
        <translation>Valmisteli kaksi suoraa kerralla: kun suora %1 on tukittu ruudussa %2, merkki ruutuun %3 tekee kaksi suoraa</translation>
    </message>
    <message>
        <source>Kept the win</source>
        <translation>Säilytti voiton</translation>
    </message>
    <message>
        <source>Kept the draw: the only move that did</source>
        <translation>Säilytti tasapelin: ainoa siirto, joka siihen pystyi</translation>
    </message>
    <message>
        <source>Kept the draw</source>
        <translation>Säilytti tasapelin</translation>
    </message>
    <message>
        <source>The game was already lost</source>
        <translation>Peli oli jo hävitty</translation>
    </message>
    <message>
        <source>Result: a draw, the board full and no line complete</source>
        <translation>Tulos: tasapeli, pelilauta täynnä eikä yhtään suoraa valmiina</translation>
    </message>
    <message>
        <source>Result: you won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Tulos: voitit täydentämällä suoran %1 siirrolla ruutuun %2, kun siirto ruutuun %3 oli tehnyt kaksi suoraa kerralla</translation>
    </message>
    <message>
        <source>Result: you won, completing %1 at %2</source>
        <translation>Tulos: voitit täydentämällä suoran %1 siirrolla ruutuun %2</translation>
    </message>
    <message>
        <source>Result: the computer won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Tulos: tietokone voitti täydentämällä suoran %1 siirrolla ruutuun %2, kun siirto ruutuun %3 oli tehnyt kaksi suoraa kerralla</translation>
    </message>
    <message>
        <source>Result: the computer won, completing %1 at %2</source>
        <translation>Tulos: tietokone voitti täydentämällä suoran %1 siirrolla ruutuun %2</translation>
    </message>
    <message>
        <source>Result: %4 won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Tulos: %4 voitti täydentämällä suoran %1 siirrolla ruutuun %2, kun siirto ruutuun %3 oli tehnyt kaksi suoraa kerralla</translation>
    </message>
    <message>
        <source>Result: %3 won, completing %1 at %2</source>
        <translation>Tulos: %3 voitti täydentämällä suoran %1 siirrolla ruutuun %2</translation>
    </message>
</context>
<context>
    <name>ReasoningWindow</name>
    <message>
        <source>Move %1: the computer played %2 in %3 at level %4, strategy: %5</source>
        <translation>Siirto %1: tietokone pelasi merkin %2 ruutuun %3 tasolla %4, strategia: %5</translation>
    </message>
    <message>
        <source>Move %1: you played %2 in %3</source>
        <translation>Siirto %1: pelasit merkin %2 ruutuun %3</translation>
    </message>
    <message>
        <source>Move %1: %2 played in %3</source>
        <translation>Siirto %1: %2 pelasi ruutuun %3</translation>
    </message>
    <message>
        <source>The game&apos;s first mistake</source>
        <translation>Pelin ensimmäinen virhe</translation>
    </message>
    <message>
        <source>Computer&apos;s reasoning</source>
        <translation>Tietokoneen päättely</translation>
    </message>
    <message>
        <source>On each small board: the cell played is framed, the cells the computer weighed are shaded, and a better cell is drawn dashed.</source>
        <translation>Jokaisella pienellä pelilaudalla pelattu ruutu on kehystetty, tietokoneen punnitsemat ruudut on varjostettu ja parempi ruutu on piirretty katkoviivalla.</translation>
    </message>
    <message>
        <source>&amp;Show the log&apos;s lines</source>
        <translation>&amp;Näytä lokin rivit</translation>
    </message>
    <message>
        <source>Each card with the lines the computer wrote to its log for that move</source>
        <translation>Jokainen kortti yhdessä niiden lokirivien kanssa, jotka tietokone kirjoitti kyseisestä siirrosta</translation>
    </message>
    <message>
        <source>Moves of this game</source>
        <translation>Tämän pelin siirrot</translation>
    </message>
    <message>
        <source>Human VS Human: the computer does not play</source>
        <translation>Kaksinpeli: tietokone ei pelaa</translation>
    </message>
    <message>
        <source>Human VS CPU, the computer playing perfectly: Never lose</source>
        <translation>Tietokonetta vastaan, joka pelaa täydellisesti: Älä koskaan häviä</translation>
    </message>
    <message>
        <source>Human VS CPU, the computer at level %1</source>
        <translation>Tietokonetta vastaan tasolla %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1. The game&apos;s first mistake</source>
        <translation>%1. Pelin ensimmäinen virhe</translation>
    </message>
    <message>
        <source>No moves yet in this game.</source>
        <translation>Tässä pelissä ei ole vielä siirtoja.</translation>
    </message>
    <message>
        <source>No mistake so far: every move kept what the position held.</source>
        <translation>Ei virheitä toistaiseksi: jokainen siirto säilytti sen, mitä asema tarjosi.</translation>
    </message>
    <message>
        <source>The first mistake: move %1, %2 in %3.</source>
        <translation>Ensimmäinen virhe: siirto %1, %2 ruutuun %3.</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>%1 has won</source>
        <extracomment>The result, in large letters under the board; %1 is the mark &quot;X&quot; or &quot;O&quot;.</extracomment>
        <translation>%1 voitti</translation>
    </message>
    <message>
        <source>Nobody has won</source>
        <translation>Kukaan ei voittanut</translation>
    </message>
    <message>
        <source>%1 has won!</source>
        <extracomment>The result between two people, in large letters under the board; %1 is the mark &quot;X&quot; or &quot;O&quot;.</extracomment>
        <translation>%1 voitti!</translation>
    </message>
    <message>
        <source>Nobody has won!</source>
        <translation>Kukaan ei voittanut!</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>Against the computer</source>
        <translation>Tietokonetta vastaan</translation>
    </message>
    <message>
        <source>Between two people</source>
        <translation>Kahden ihmisen kesken</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A row of the score as a screen reader reads it: %1 the row (&quot;Level 3, Hard&quot;), %2 its first count (&quot;you won 1&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Tulostaulu</translation>
    </message>
    <message>
        <source>You won</source>
        <translation>Sinä voitit</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Tasapeli</translation>
    </message>
    <message>
        <source>The computer won</source>
        <translation>Tietokone voitti</translation>
    </message>
    <message>
        <source>Never lose</source>
        <extracomment>The score&apos;s row of the games played while &quot;Never lose&quot; was on.</extracomment>
        <translation>Älä koskaan häviä</translation>
    </message>
    <message>
        <source>X won</source>
        <translation>X voitti</translation>
    </message>
    <message>
        <source>O won</source>
        <translation>O voitti</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Pelit</translation>
    </message>
    <message>
        <source>you won %1</source>
        <extracomment>A count of the score, read aloud: &quot;you won 1&quot;.</extracomment>
        <translation>sinä voitit %1</translation>
    </message>
    <message>
        <source>drawn %1</source>
        <extracomment>A count of the score, read aloud: &quot;drawn 0&quot;.</extracomment>
        <translation>tasapelejä %1</translation>
    </message>
    <message>
        <source>the computer won %1</source>
        <extracomment>A count of the score, read aloud: &quot;the computer won 0&quot;.</extracomment>
        <translation>tietokone voitti %1</translation>
    </message>
    <message>
        <source>X won %1</source>
        <extracomment>A count of the score, read aloud: &quot;X won 1&quot;.</extracomment>
        <translation>X voitti %1</translation>
    </message>
    <message>
        <source>O won %1</source>
        <extracomment>A count of the score, read aloud: &quot;O won 0&quot;.</extracomment>
        <translation>O voitti %1</translation>
    </message>
    <message>
        <source>&amp;Reset scores</source>
        <extracomment>The score dialog&apos;s button; &amp; marks its access letter.</extracomment>
        <translation>&amp;Nollaa tulostaulu</translation>
    </message>
    <message>
        <source>Reset scores</source>
        <translation>Nollaa tulostaulu</translation>
    </message>
    <message>
        <source>Set every count of the score back to 0? This cannot be undone.</source>
        <translation>Nollataanko tulostaulun kaikki luvut? Tätä ei voi kumota.</translation>
    </message>
    <message>
        <source>The score is reset: every count is 0.</source>
        <translation>Tulostaulu on nollattu: kaikki luvut ovat 0.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quoxel: the settings in %1 are not a regular file; the game starts as new and leaves it as it is</source>
        <translation>quoxel: asetuspolku %1 ei ole tavallinen tiedosto; peli käynnistyy oletusasetuksin eikä koske siihen</translation>
    </message>
    <message>
        <source>quoxel: the settings in %1 are larger than the game ever writes; the game starts as new and leaves them as they are</source>
        <translation>quoxel: asetustiedosto %1 on suurempi kuin peli koskaan kirjoittaa; peli käynnistyy oletusasetuksin eikä koske siihen</translation>
    </message>
    <message>
        <source>quoxel: cannot read the settings in %1; the game starts as new</source>
        <translation>quoxel: asetuksia ei voi lukea tiedostosta %1; peli käynnistyy oletusasetuksin</translation>
    </message>
    <message>
        <source>quoxel: cannot keep the settings in %1 (%2); the change is not saved</source>
        <translation>quoxel: asetuksia ei voi tallentaa tiedostoon %1 (%2); muutosta ei tallenneta</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>%1, row %2 column %3</source>
        <extracomment>A mark just written; %1 is &quot;X&quot; or &quot;O&quot;, %2 and %3 the cell&apos;s row and column.</extracomment>
        <translation>%1, rivi %2, sarake %3</translation>
    </message>
    <message>
        <source>Computer: %1, row %2 column %3</source>
        <extracomment>The computer&apos;s reply; %1 is &quot;X&quot; or &quot;O&quot;, %2 and %3 the cell&apos;s row and column.</extracomment>
        <translation>Tietokone: %1, rivi %2, sarake %3</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Tasapeli</translation>
    </message>
    <message>
        <source>The computer wins: %1</source>
        <translation>Tietokone voittaa: %1</translation>
    </message>
    <message>
        <source>You win: %1</source>
        <translation>Sinä voitat: %1</translation>
    </message>
    <message>
        <source>%1 wins: %2</source>
        <translation>%1 voittaa: %2</translation>
    </message>
    <message>
        <source>%1 to play</source>
        <translation>%1 vuorossa</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>tyhjä</translation>
    </message>
    <message>
        <source>Row %1: %2, %3, %4</source>
        <translation>Rivi %1: %2, %3, %4</translation>
    </message>
    <message>
        <source>Hint: %1. Played well from here, this wins</source>
        <extracomment>A hint where the side to move can force a win; %1 is the cell.</extracomment>
        <translation>Vihje: %1. Hyvin pelaten tämä siirto voittaa</translation>
    </message>
    <message>
        <source>Hint: %1. The game is lost against best play; this holds out longest</source>
        <extracomment>A hint where best play by the other side wins whatever is played; %1 is the cell.</extracomment>
        <translation>Vihje: %1. Peli on hävitty parasta peliä vastaan; tämä siirto kestää pisimpään</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Vihje: %1</translation>
    </message>
    <message>
        <source>No hint: the game is over</source>
        <translation>Ei vihjettä: peli on päättynyt</translation>
    </message>
    <message>
        <source>No hint: the board is full</source>
        <translation>Ei vihjettä: pelilauta on täynnä</translation>
    </message>
    <message>
        <source>Nothing has been said yet</source>
        <translation>Mitään ei ole vielä sanottu</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Uusi peli</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <extracomment>%1 is the marks taken back: &quot;X, row 2 column 2; O, row 1 column 1&quot;.</extracomment>
        <translation>Kumottu: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <extracomment>%1 is the marks put back: &quot;X, row 2 column 2; O, row 1 column 1&quot;.</extracomment>
        <translation>Tehty uudelleen: %1</translation>
    </message>
    <message>
        <source>%1: on</source>
        <extracomment>%1 is an option of the menu, just ticked: &quot;Never lose: on&quot;.</extracomment>
        <translation>%1: päällä</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>%1 is an option of the menu, just unticked: &quot;Never lose: off&quot;.</extracomment>
        <translation>%1: pois päältä</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>rivi %1, sarake %2</translation>
    </message>
    <message>
        <source>diagonal from top left</source>
        <translation>lävistäjä vasemmasta yläkulmasta</translation>
    </message>
    <message>
        <source>diagonal from top right</source>
        <translation>lävistäjä oikeasta yläkulmasta</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>rivi %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>sarake %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Your settings and score cannot be kept: %1. The game goes on, and tries again at each change.</source>
        <translation>Asetuksiasi ja tulostaulua ei voi tallentaa: %1. Peli jatkuu ja yrittää uudelleen jokaisen muutoksen yhteydessä.</translation>
    </message>
    <message>
        <source>Your settings and score are kept again.</source>
        <translation>Asetuksesi ja tulostaulu tallennetaan taas.</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>Right-click or press the Menu key for the menu</source>
        <translation>Avaa valikko napsauttamalla hiiren oikealla painikkeella tai painamalla valikkonäppäintä</translation>
    </message>
    <message>
        <source>Two people take turns at this window</source>
        <translation>Kaksi ihmistä pelaa vuorotellen tässä ikkunassa</translation>
    </message>
    <message>
        <source>You play against the computer</source>
        <translation>Pelaat tietokonetta vastaan</translation>
    </message>
    <message>
        <source>The computer makes the first move of every new game; a change starts a new game</source>
        <translation>Tietokone tekee jokaisen uuden pelin ensimmäisen siirron; muutos aloittaa uuden pelin</translation>
    </message>
    <message>
        <source>Start a new game; Undo brings this one back</source>
        <translation>Aloita uusi peli; Kumoa tuo tämän pelin takaisin</translation>
    </message>
    <message>
        <source>The computer&apos;s reasoning in this game, line by line</source>
        <translation>Tietokoneen päättely tässä pelissä rivi riviltä</translation>
    </message>
    <message>
        <source>The mark the next move writes</source>
        <translation>Merkki, jonka seuraava siirto kirjoittaa</translation>
    </message>
    <message>
        <source>The level does not apply while &quot;Never lose&quot; is on: the computer plays perfectly</source>
        <translation>Taso ei ole käytössä, kun ”Älä koskaan häviä” -valinta on päällä: tietokone pelaa täydellisesti</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Spiel</source>
        <extracomment>The title of the group of options beside the board (the English text is German for &quot;game&quot;).</extracomment>
        <translation>Peli</translation>
    </message>
    <message>
        <source>Human VS Human</source>
        <extracomment>A radio button 121 pixels wide, its circle included.</extracomment>
        <translation>Kaksinpeli</translation>
    </message>
    <message>
        <source>Human VS CPU</source>
        <extracomment>A radio button 97 pixels wide, its circle included.</extracomment>
        <translation>Tietokonetta vastaan</translation>
    </message>
    <message>
        <source>CPU starts</source>
        <extracomment>A check box 89 pixels wide, its box included: the computer makes the first move of every game.</extracomment>
        <translation>Tietokone aloittaa</translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>Above the computer&apos;s level slider, 29 pixels wide.</extracomment>
        <translation>Taso:</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>The button that starts a new game.</extracomment>
        <translation>Aloita alusta</translation>
    </message>
    <message>
        <source>Next:</source>
        <extracomment>In large letters before the mark that is played next, 80 pixels wide: a short word.</extracomment>
        <translation>Vuorossa:</translation>
    </message>
</context>
</TS>
