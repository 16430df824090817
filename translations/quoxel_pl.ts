<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>Actions</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Skróty klawiszowe</translation>
    </message>
    <message>
        <source>About Quoxel</source>
        <translation>O programie Quoxel</translation>
    </message>
    <message>
        <source>Noughts and crosses against a friend or the computer.</source>
        <translation>Kółko i krzyżyk ze znajomym lub z komputerem.</translation>
    </message>
    <message>
        <source>MIT licence. Copyright (c) 2026 The Quoxel developers.</source>
        <translation>Licencja MIT. Copyright (c) 2026 Twórcy programu Quoxel.</translation>
    </message>
    <message>
        <source>Open this window&apos;s menu</source>
        <translation>Otwórz menu tego okna</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>Po&amp;dpowiedź</translation>
    </message>
    <message>
        <source>Read the &amp;board</source>
        <translation>Odczytaj p&amp;lanszę</translation>
    </message>
    <message>
        <source>Sa&amp;y that again</source>
        <translation>Powtórz ko&amp;munikat</translation>
    </message>
    <message>
        <source>&amp;Computer&apos;s reasoning</source>
        <translation>Rozumowan&amp;ie komputera</translation>
    </message>
    <message>
        <source>Show the computer&apos;s &amp;last move</source>
        <translation>Pokazuj ostatni r&amp;uch komputera</translation>
    </message>
    <message>
        <source>&amp;Pause before the computer replies</source>
        <translation>P&amp;auza przed odpowiedzią komputera</translation>
    </message>
    <message>
        <source>Ne&amp;ver lose</source>
        <translation>Nigdy nie prze&amp;grywaj</translation>
    </message>
    <message>
        <source>&amp;Score</source>
        <translation>&amp;Wyniki</translation>
    </message>
    <message>
        <source>Re&amp;member my settings</source>
        <translation>&amp;Zapamiętaj moje ustawienia</translation>
    </message>
    <message>
        <source>Ho&amp;w to play</source>
        <translation>&amp;Jak grać</translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation>Skróty klawiszow&amp;e</translation>
    </message>
    <message>
        <source>&amp;About Quoxel</source>
        <translation>&amp;O programie Quoxel</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>R&amp;edo</source>
        <translation>&amp;Ponów</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Widget style: Fusion, Windows, ...</source>
        <translation>Styl kontrolek: Fusion, Windows, …</translation>
    </message>
    <message>
        <source>A Qt style sheet for the window.</source>
        <translation>Arkusz stylów Qt dla okna.</translation>
    </message>
    <message>
        <source>Print how many widgets were left at exit.</source>
        <translation>Wypisz przy wyjściu, ile widżetów pozostało.</translation>
    </message>
    <message>
        <source>Noughts and crosses against a friend or the computer.</source>
        <translation>Kółko i krzyżyk ze znajomym lub z komputerem.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Nieoczekiwany argument „%1”.</translation>
    </message>
    <message>
        <source>quoxel: %1 Try &apos;quoxel --help&apos;.</source>
        <translation>quoxel: %1 Spróbuj „quoxel --help”.</translation>
    </message>
    <message>
        <source>the platform %1 with no display (DISPLAY is not set)</source>
        <extracomment>A platform tried, put after &quot;with&quot; in &quot;quoxel: cannot open a window with %1&quot;.</extracomment>
        <translation>platformie %1 bez ekranu (zmienna DISPLAY nie jest ustawiona)</translation>
    </message>
    <message>
        <source>the platform %1 on the display %2</source>
        <extracomment>A platform tried, %2 the display&apos;s name (&quot;:0&quot;, &quot;wayland-0&quot;).</extracomment>
        <translation>platformie %1 na ekranie %2</translation>
    </message>
    <message>
        <source>the platform %1</source>
        <translation>platformie %1</translation>
    </message>
    <message>
        <source>%1, nor with %2</source>
        <extracomment>Two or more platforms tried: %1 those before (itself this text where three were tried), %2 the next one.</extracomment>
        <translation>%1 ani na %2</translation>
    </message>
    <message>
        <source>quoxel: cannot open a window with %1</source>
        <translation>quoxel: nie można otworzyć okna na %1</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a scale factor from 0.1 to 10; ignored</source>
        <translation>quoxel: %1=%2 nie jest współczynnikiem skali od 0,1 do 10; pominięto</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a list of scale factors from 0.1 to 10; ignored</source>
        <translation>quoxel: %1=%2 nie jest listą współczynników skali od 0,1 do 10; pominięto</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a DPI from 10 to 960; ignored</source>
        <translation>quoxel: %1=%2 nie jest wartością DPI od 10 do 960; pominięto</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>The game</source>
        <translation>Gra</translation>
    </message>
    <message>
        <source>Two sides write X and O on the board in turn. The first to fill a row, a column or a diagonal with its mark wins; a full board without such a line is a draw, &quot;Nobody has won&quot;.</source>
        <translation>Dwie strony na zmianę stawiają na planszy X i O. Wygrywa ta, która pierwsza wypełni swoim znakiem wiersz, kolumnę lub przekątną; pełna plansza bez takiej linii oznacza remis, „Nikt nie wygrał”.</translation>
    </message>
    <message>
        <source>Click a free cell, or press its digit (1 to 9 in reading order, the keypad as it is laid out), to write the mark shown after &quot;Next:&quot;. A taken cell, or a click once the game is over, is answered by a message and changes nothing.</source>
        <translation>Kliknij wolne pole albo naciśnij jego cyfrę (od 1 do 9 w kolejności czytania, na klawiaturze numerycznej zgodnie z jej układem), aby postawić znak widoczny po „Kolej:”. Kliknięcie zajętego pola lub kliknięcie po zakończeniu gry wywołuje tylko komunikat i niczego nie zmienia.</translation>
    </message>
    <message>
        <source>Against the computer or a friend</source>
        <translation>Z komputerem lub ze znajomym</translation>
    </message>
    <message>
        <source>&quot;Human VS CPU&quot;, the mode at start: you play against the computer, which answers each of your moves at once. &quot;Human VS Human&quot;: two people take turns at this window. The mode can change in the middle of a game; the board stays.</source>
        <translation>„Z komputerem”, tryb na starcie: grasz z komputerem, który od razu odpowiada na każdy twój ruch. „Dwóch graczy”: dwie osoby grają na zmianę przy tym oknie. Tryb można zmienić w trakcie gry; plansza zostaje bez zmian.</translation>
    </message>
    <message>
        <source>The levels</source>
        <translation>Poziomy</translation>
    </message>
    <message>
        <source>The slider sets how the computer plays, from &quot;Easy&quot; (level 0) to &quot;Hard&quot; (level 3, the level at start):</source>
        <translation>Suwak ustala, jak gra komputer, od „Łatwy” (poziom 0) do „Trudny” (poziom 3, poziom na starcie):</translation>
    </message>
    <message>
        <source>Who starts, and with which mark</source>
        <translation>Kto zaczyna i jakim znakiem</translation>
    </message>
    <message>
        <source>&quot;Reset&quot;, or %1, starts a new game. It opens with the mark the last game ended on, so the next game may start with O rather than X: the mark after &quot;Next:&quot; is the one the first move writes.</source>
        <translation>„Zacznij od nowa” lub %1 rozpoczyna nową grę. Zaczyna się ona znakiem, na którym skończyła się poprzednia gra, więc następna gra może zacząć się od O zamiast od X: znak po „Kolej:” to ten, który postawi pierwszy ruch.</translation>
    </message>
    <message>
        <source>When &quot;CPU starts&quot; is ticked, the computer makes the first move of every new game. Ticking or unticking it starts a new game.</source>
        <translation>Gdy pole „Komputer zaczyna” jest zaznaczone, komputer wykonuje pierwszy ruch w każdej nowej grze. Zaznaczenie lub odznaczenie tego pola rozpoczyna nową grę.</translation>
    </message>
    <message>
        <source>The log and the computer&apos;s reasoning</source>
        <translation>Dziennik i rozumowanie komputera</translation>
    </message>
    <message>
        <source>The box at the bottom is the computer&apos;s log: as it moves, it lists the strategies it tries, drops or plays, in its own words, and a last line &quot;Anylse:&quot; or &quot;Analyse:&quot; with the board read as a number.</source>
        <translation>Pole na dole to dziennik komputera: wykonując ruch, komputer wymienia własnymi słowami strategie, które próbuje, odrzuca lub stosuje, a na końcu podaje wiersz „Analiza:” z planszą odczytaną jako liczba.</translation>
    </message>
    <message>
        <source>Help while you play</source>
        <translation>Pomoc w trakcie gry</translation>
    </message>
    <message>
        <source>%1 undoes: against the computer your move and its reply, between people one mark; after a new game it brings the last game back whole. %2 redoes.</source>
        <translation>%1 cofa: w grze z komputerem twój ruch i jego odpowiedź, w grze dwóch osób jeden znak; po rozpoczęciu nowej gry przywraca całą poprzednią grę. %2 ponawia cofnięty ruch.</translation>
    </message>
    <message>
        <source>The menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Right-click anywhere in the window but the log, or press the Menu key or %1, for the window&apos;s menu: a new game, undo and redo, the hint, the computer&apos;s reasoning, the options, the score, this help and the list of keys.</source>
        <translation>Kliknij prawym przyciskiem w dowolnym miejscu okna poza dziennikiem albo naciśnij klawisz Menu lub %1, aby otworzyć menu okna: nowa gra, cofanie i ponawianie, podpowiedź, rozumowanie komputera, opcje, wyniki, ta pomoc i lista klawiszy.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Jak grać</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;: %2.</source>
        <extracomment>A level of How to play&apos;s list: %1 the level&apos;s name, %2 what the computer does at it.</extracomment>
        <translation>&lt;b&gt;%1&lt;/b&gt;: %2.</translation>
    </message>
    <message>
        <source>%1 gives a hint: the focus moves to the best cell for the side to move, which is ringed until the next move, and a note at the cell names it, with what best play holds from there when it is a win or a loss.</source>
        <translation>%1 daje podpowiedź: fokus przechodzi na najlepsze pole dla strony, która ma ruch; pole pozostaje obwiedzione do następnego ruchu, a dymek przy nim podaje jego nazwę i – jeśli przy najlepszej grze prowadzi ono do wygranej lub przegranej – mówi także o tym.</translation>
    </message>
    <message>
        <source>%1 reads the whole board row by row, and %2 says the last announcement again, to a screen reader and as a note over the board.</source>
        <translation>%1 odczytuje całą planszę wiersz po wierszu, a %2 powtarza ostatni komunikat – czytnikowi ekranu i w dymku nad planszą.</translation>
    </message>
    <message>
        <source>&quot;Never lose&quot;, in the menu, has the computer play perfectly, so that it never loses: a partner to learn against. The level slider is set aside while it is on, and its games count in a row of their own in the score.</source>
        <translation>„Nigdy nie przegrywaj” w menu sprawia, że komputer gra bezbłędnie i nigdy nie przegrywa: to partner do nauki. Gdy opcja jest włączona, suwak poziomu nie działa, a gry rozegrane w tym trybie liczą się w osobnym wierszu wyników.</translation>
    </message>
    <message>
        <source>The log names a cell by two digits, its row and then its column: &quot;13&quot; is row 1, column 3. Its defence lines check the rows as &quot;Strategy 1&quot; to &quot;Strategy 3&quot; and the columns as &quot;Row 1&quot; to &quot;Row 3&quot;, so &quot;Leak in Row2 found&quot; may mean row 2 or column 2; the reasoning window says which, in plain words.</source>
        <translation>Dziennik oznacza pole dwiema cyframi, najpierw wiersz, potem kolumnę: „13” to wiersz 1, kolumna 3. Przy obronie sprawdza wiersze jako „strategię 1”–„strategię 3”, a kolumny jako „rząd 1”–„rząd 3”, więc „Znaleziono lukę w rzędzie 2” może oznaczać wiersz 2 albo kolumnę 2; okno rozumowania wyjaśnia to prostymi słowami.</translation>
    </message>
    <message>
        <source>&quot;Computer&apos;s reasoning&quot; (%1) tells the game in a window of its own, move by move: the level and the strategy of each of the computer&apos;s marks, the cells it weighed, and whether each move, yours too, kept the win or the draw, with the idea behind it: a win missed, a threat not blocked, two lines at once made or allowed, the only move that held the draw. Its last card tells how the game ended.</source>
        <translation>„Rozumowanie komputera” (%1) opowiada przebieg gry ruch po ruchu w osobnym oknie: poziom i strategię każdego znaku komputera, pola, które rozważał, oraz to, czy każdy ruch, także twój, utrzymał wygraną lub remis, wraz z myślą, która za nim stoi: przegapiona wygrana, niezablokowana groźba, dwie linie naraz zbudowane lub dopuszczone, jedyny ruch, który utrzymał remis. Ostatnia karta mówi, jak gra się skończyła.</translation>
    </message>
    <message>
        <source>&quot;Score&quot; (%1) shows the wins, draws and losses against the computer at each level, and the games between two people.</source>
        <translation>„Wyniki” (%1) pokazują wygrane, remisy i przegrane z komputerem na każdym poziomie oraz gry między dwiema osobami.</translation>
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
        <translation>Ruch na pole o tym numerze, w kolejności czytania</translation>
    </message>
    <message>
        <source>Keypad 1 … 9</source>
        <translation>Klawiatura numeryczna 1 … 9</translation>
    </message>
    <message>
        <source>Play the cell in the keypad&apos;s layout (7 8 9 on top)</source>
        <translation>Ruch na pole według układu klawiatury numerycznej (7 8 9 u góry)</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Klawisze strzałek</translation>
    </message>
    <message>
        <source>Move between the cells</source>
        <translation>Przechodzenie między polami</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spacja</translation>
    </message>
    <message>
        <source>Play the cell that has the focus</source>
        <translation>Ruch na pole, które ma fokus</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Move through the controls</source>
        <translation>Przechodzenie między kontrolkami</translation>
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
        <translation>Łatwy</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>Above the level slider&apos;s high end, 23 pixels wide: a word of at most five or six letters. It also names level 3, &quot;Level 3, Hard&quot;.</extracomment>
        <translation>Trudny</translation>
    </message>
    <message>
        <source>Level %1, %2</source>
        <extracomment>A level at an end of the slider: %1 its number, %2 the word at that end (&quot;Easy&quot;, &quot;Hard&quot;).</extracomment>
        <translation>Poziom %1 (%2)</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Poziom %1</translation>
    </message>
    <message>
        <source>takes the centre, then plays along rows and columns; stronger than level 1, weaker than levels 2 and 3</source>
        <translation>zajmuje środek, potem gra wzdłuż wierszy i kolumn; silniejszy niż poziom 1, słabszy niż poziomy 2 i 3</translation>
    </message>
    <message>
        <source>takes the first free cell, reading from the top left; the weakest level</source>
        <translation>zajmuje pierwsze wolne pole, licząc od lewego górnego rogu; najsłabszy poziom</translation>
    </message>
    <message>
        <source>blocks your lines, and takes a corner when it holds the centre; stronger than levels 0 and 1</source>
        <translation>blokuje twoje linie i zajmuje róg, gdy ma środek; silniejszy niż poziomy 0 i 1</translation>
    </message>
    <message>
        <source>completes its own lines, then blocks yours; the strongest level</source>
        <translation>uzupełnia własne linie, potem blokuje twoje; najsilniejszy poziom</translation>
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
        <translation>Budowanie planszy…</translation>
    </message>
    <message>
        <source>Low Lewel Choice: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Wybór niskiego poziomu: %1-%2</translation>
    </message>
    <message>
        <source>Check &quot;Nonsenese&quot; stragety: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Sprawdzanie strategii „Nonsens”: %1-%2</translation>
    </message>
    <message>
        <source>~ Starting Specialstragety ~</source>
        <translation>~ Uruchamianie strategii specjalnej ~</translation>
    </message>
    <message>
        <source>Specialstragety playable in %1 %2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Strategia specjalna możliwa na polu %1 %2</translation>
    </message>
    <message>
        <source>Specialstragety playable in%1 3</source>
        <extracomment>%1 is the row of a cell in the third column.</extracomment>
        <translation>Strategia specjalna możliwa na polu %1 3</translation>
    </message>
    <message>
        <source>~ Starting defence~</source>
        <translation>~ Uruchamianie obrony ~</translation>
    </message>
    <message>
        <source>Checking Strategy %1 for leaks</source>
        <extracomment>%1 is a row of the board, which the log calls a strategy.</extracomment>
        <translation>Sprawdzanie luk w strategii %1</translation>
    </message>
    <message>
        <source>Checking Row %1 for leaks</source>
        <extracomment>%1 is a column of the board, which the log calls a row.</extracomment>
        <translation>Sprawdzanie luk w rzędzie %1</translation>
    </message>
    <message>
        <source>Leak in Row%1 found</source>
        <extracomment>%1 is the row or the column that was checked.</extracomment>
        <translation>Znaleziono lukę w rzędzie %1</translation>
    </message>
    <message>
        <source>Checking Strategy 11-22-33 for leaks</source>
        <translation>Sprawdzanie luk w strategii 11-22-33</translation>
    </message>
    <message>
        <source>Leak in Stragety 11-22-33 found!</source>
        <translation>Znaleziono lukę w strategii 11-22-33!</translation>
    </message>
    <message>
        <source>Checking Strategy 13-22-33 for leaks</source>
        <translation>Sprawdzanie luk w strategii 13-22-33</translation>
    </message>
    <message>
        <source>Possibility to defend in: %1</source>
        <extracomment>%1 is the free cell&apos;s place in its row or column.</extracomment>
        <translation>Możliwa obrona na pozycji: %1</translation>
    </message>
    <message>
        <source>Possibility to defend in: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Możliwa obrona na polu: %1-%2</translation>
    </message>
    <message>
        <source>~ No need of defence ~</source>
        <translation>~ Obrona niepotrzebna ~</translation>
    </message>
    <message>
        <source>~ Starting Cross strageties ~</source>
        <translation>~ Uruchamianie strategii „Krzyż” ~</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 13-22-31 inizialised:</source>
        <translation>Strategia „Krzyż” 13-22-31 zainicjowana:</translation>
    </message>
    <message>
        <source>Playing Stragety 13-22-31</source>
        <translation>Realizacja strategii 13-22-31</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 13-22-31 canceled!</source>
        <translation>Strategia „Krzyż” 13-22-31 anulowana!</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 31-13-13 inizialised:</source>
        <translation>Strategia „Krzyż” 31-13-13 zainicjowana:</translation>
    </message>
    <message>
        <source>Playing Stragety 31-13-13</source>
        <translation>Realizacja strategii 31-13-13</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 31-13-13 canceled</source>
        <translation>Strategia „Krzyż” 31-13-13 anulowana</translation>
    </message>
    <message>
        <source>Stragety 33-11-11 inizialised:</source>
        <translation>Strategia 33-11-11 zainicjowana:</translation>
    </message>
    <message>
        <source>Playing Stragety 11-22-33</source>
        <translation>Realizacja strategii 11-22-33</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 33-11-11 canceled</source>
        <translation>Strategia „Krzyż” 33-11-11 anulowana</translation>
    </message>
    <message>
        <source>Stragety 11-33-33 inizialised:</source>
        <translation>Strategia 11-33-33 zainicjowana:</translation>
    </message>
    <message>
        <source>Playing Stragety 11-33-33</source>
        <translation>Realizacja strategii 11-33-33</translation>
    </message>
    <message>
        <source>~ Cross-Stragety failed! ~</source>
        <translation>~ Strategia „Krzyż” nie powiodła się! ~</translation>
    </message>
    <message>
        <source>~ Starting stragety &quot;Horizontal&quot; ~</source>
        <translation>~ Uruchamianie strategii „Poziomo” ~</translation>
    </message>
    <message>
        <source>Playing stragety &quot;Horizontal&quot; in %1</source>
        <extracomment>%1 is a row of the board.</extracomment>
        <translation>Realizacja strategii „Poziomo” w wierszu %1</translation>
    </message>
    <message>
        <source>~ Stragety &quot;Horizontal&quot; failed ~</source>
        <translation>~ Strategia „Poziomo” nie powiodła się ~</translation>
    </message>
    <message>
        <source>~ Begin stragety &quot;Vertical&quot; ~</source>
        <translation>~ Rozpoczęcie strategii „Pionowo” ~</translation>
    </message>
    <message>
        <source>Playing Stragety &quot;Vertical&quot; in %1</source>
        <extracomment>%1 is a column of the board.</extracomment>
        <translation>Realizacja strategii „Pionowo” w kolumnie %1</translation>
    </message>
    <message>
        <source>~ Strategy &quot;Vertical&quot; failed ~</source>
        <translation>~ Strategia „Pionowo” nie powiodła się ~</translation>
    </message>
    <message>
        <source>Perfect play</source>
        <extracomment>A line of the computer&apos;s log while &quot;Never lose&quot; is on, in place of its strategies&apos; lines.</extracomment>
        <translation>Bezbłędna gra</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Fild is already occupied!</source>
        <extracomment>A click on a cell that already holds a mark.</extracomment>
        <translation>To pole jest już zajęte!</translation>
    </message>
    <message>
        <source>The game has ended!</source>
        <extracomment>A click on the board after the game has ended.</extracomment>
        <translation>Gra się zakończyła!</translation>
    </message>
    <message>
        <source>A new game will be started!</source>
        <translation>Rozpocznie się nowa gra!</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>Computer&apos;s log</source>
        <translation>Dziennik komputera</translation>
    </message>
    <message>
        <source>Computer&apos;s log, up and down</source>
        <translation>Dziennik komputera, w górę i w dół</translation>
    </message>
    <message>
        <source>Computer&apos;s log, left and right</source>
        <translation>Dziennik komputera, w lewo i w prawo</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a free cell holds.</extracomment>
        <translation>puste</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell of the board; %3 is its mark or &quot;empty&quot;.</extracomment>
        <translation>Wiersz %1, kolumna %2: %3</translation>
    </message>
    <message>
        <source>Winning line</source>
        <translation>Zwycięska linia</translation>
    </message>
    <message>
        <source>No result yet</source>
        <translation>Na razie brak wyniku</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <translation>Wynik: %1</translation>
    </message>
    <message>
        <source>Next mark: %1</source>
        <translation>Następny znak: %1</translation>
    </message>
    <message>
        <source>placed by the computer</source>
        <translation>ruch komputera</translation>
    </message>
    <message>
        <source>Winning line, %1</source>
        <translation>Zwycięska linia, %1</translation>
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
        <translation>Uzupełnił własną linię: wiersz %1</translation>
    </message>
    <message>
        <source>Completed its own line: column %1</source>
        <translation>Uzupełnił własną linię: kolumna %1</translation>
    </message>
    <message>
        <source>Blocked your line in row %1 at column %2</source>
        <translation>Zablokował twoją linię w wierszu %1, w kolumnie %2</translation>
    </message>
    <message>
        <source>Blocked your line in column %1 at row %2</source>
        <translation>Zablokował twoją linię w kolumnie %1, w wierszu %2</translation>
    </message>
    <message>
        <source>Built on its own mark in column %1: %2</source>
        <translation>Dołożył znak do własnego w kolumnie %1: %2</translation>
    </message>
    <message>
        <source>Started on row %1, which was empty: %2</source>
        <translation>Zaczął od pustego wiersza %1: %2</translation>
    </message>
    <message>
        <source>Built on its own mark in row %1: %2</source>
        <translation>Dołożył znak do własnego w wierszu %1: %2</translation>
    </message>
    <message>
        <source>The board was full: it placed nothing</source>
        <translation>Plansza była pełna: nic nie postawił</translation>
    </message>
    <message>
        <source>At level 1 it takes the first free cell: %1</source>
        <translation>Na poziomie 1 zajmuje pierwsze wolne pole: %1</translation>
    </message>
    <message>
        <source>Took the centre: it was free</source>
        <translation>Zajął środek: był wolny</translation>
    </message>
    <message>
        <source>Took the first free cell, %1: nothing else applied</source>
        <translation>Zajął pierwsze wolne pole (%1): nic innego nie wchodziło w grę</translation>
    </message>
    <message>
        <source>first free cell</source>
        <translation>pierwsze wolne pole</translation>
    </message>
    <message>
        <source>completion</source>
        <translation>uzupełnianie</translation>
    </message>
    <message>
        <source>defence</source>
        <translation>obrona</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>środek</translation>
    </message>
    <message>
        <source>cross</source>
        <translation>krzyż</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>poziomo</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>pionowo</translation>
    </message>
    <message>
        <source>last resort</source>
        <translation>ostatnia deska ratunku</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Kept the win</source>
        <translation>Wygrana utrzymana</translation>
    </message>
    <message>
        <source>Kept the draw</source>
        <translation>Remis utrzymany</translation>
    </message>
    <message>
        <source>The game was already lost</source>
        <translation>Gra była już przegrana</translation>
    </message>
    <message>
        <source>A mistake: after this the game can only be drawn; %1 would have kept the win</source>
        <translation>Błąd: po tym ruchu możliwy jest już tylko remis; ruch na pole (%1) utrzymałby wygraną</translation>
    </message>
    <message>
        <source>A mistake: after this you could force a win; %1 would have kept the win</source>
        <translation>Błąd: ten ruch pozwolił ci wymusić wygraną; ruch na pole (%1) utrzymałby wygraną</translation>
    </message>
    <message>
        <source>A mistake: after this you could force a win; %1 would have held the draw</source>
        <translation>Błąd: ten ruch pozwolił ci wymusić wygraną; ruch na pole (%1) utrzymałby remis</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could force a win; %1 would have kept the win</source>
        <translation>Błąd: po tym ruchu komputer mógł wymusić wygraną; ruch na pole (%1) utrzymałby wygraną</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could force a win; %1 would have held the draw</source>
        <translation>Błąd: po tym ruchu komputer mógł wymusić wygraną; ruch na pole (%1) utrzymałby remis</translation>
    </message>
    <message>
        <source>A mistake: after this %2 could force a win; %1 would have kept the win</source>
        <translation>Błąd: po tym ruchu gracz %2 mógł wymusić wygraną; ruch na pole (%1) utrzymałby wygraną</translation>
    </message>
    <message>
        <source>A mistake: after this %2 could force a win; %1 would have held the draw</source>
        <translation>Błąd: po tym ruchu gracz %2 mógł wymusić wygraną; ruch na pole (%1) utrzymałby remis</translation>
    </message>
    <message>
        <source>Completed a line at %1 and won</source>
        <translation>Uzupełnił linię ruchem na pole (%1) i wygrał</translation>
    </message>
    <message>
        <source>Perfect play: won at %1</source>
        <translation>Bezbłędna gra: wygrał ruchem na pole (%1)</translation>
    </message>
    <message>
        <source>Perfect play: kept the win</source>
        <translation>Bezbłędna gra: wygrana utrzymana</translation>
    </message>
    <message>
        <source>Perfect play: held out as long as it could</source>
        <translation>Bezbłędna gra: bronił się tak długo, jak mógł</translation>
    </message>
    <message>
        <source>Perfect play: kept the draw</source>
        <translation>Bezbłędna gra: remis utrzymany</translation>
    </message>
    <message>
        <source>perfect play</source>
        <translation>bezbłędna gra</translation>
    </message>
    <message>
        <source>Blocked your line on the diagonal from top left at %1</source>
        <translation>Zablokował twoją linię na przekątnej od lewego górnego rogu ruchem na pole (%1)</translation>
    </message>
    <message>
        <source>Blocked your line on the diagonal from top right at %1</source>
        <translation>Zablokował twoją linię na przekątnej od prawego górnego rogu ruchem na pole (%1)</translation>
    </message>
    <message>
        <source>Took the corner at %1: its opposite corner was free</source>
        <translation>Zajął róg (%1): przeciwległy róg był wolny</translation>
    </message>
    <message>
        <source>Took the corner at %1</source>
        <translation>Zajął róg (%1)</translation>
    </message>
    <message>
        <source>Took the corner at %1: it already held the opposite corner, at %2</source>
        <translation>Zajął róg (%1): przeciwległy róg (%2) już miał</translation>
    </message>
    <message>
        <source>A mistake: you could have won at once at %1, completing %2</source>
        <translation>Błąd: ruch na pole (%1) od razu dawał ci wygraną, uzupełniając linię (%2)</translation>
    </message>
    <message>
        <source>A mistake: it could have won at once at %1, completing %2</source>
        <translation>Błąd: mógł od razu wygrać ruchem na pole (%1), uzupełniając linię (%2)</translation>
    </message>
    <message>
        <source>A mistake: %3 could have won at once at %1, completing %2</source>
        <translation>Błąd: gracz %3 mógł od razu wygrać ruchem na pole (%1), uzupełniając linię (%2)</translation>
    </message>
    <message>
        <source>A mistake: the computer threatened %1, and only %2 stopped it</source>
        <translation>Błąd: komputer groził linią (%1) i zatrzymać go mógł tylko ruch na pole (%2)</translation>
    </message>
    <message>
        <source>A mistake: you threatened %1, and only %2 stopped it</source>
        <translation>Błąd: twoja linia (%1) była groźbą, którą zatrzymać mógł tylko ruch na pole (%2)</translation>
    </message>
    <message>
        <source>A mistake: %3 threatened %1, and only %2 stopped it</source>
        <translation>Błąd: gracz %3 groził linią (%1) i zatrzymać go mógł tylko ruch na pole (%2)</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Błąd: potem komputer mógł ruchem na pole (%1) zbudować dwie linie naraz (%2 i %3), a zablokować można tylko jedną</translation>
    </message>
    <message>
        <source>A mistake: after this you could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Błąd: potem ruch na pole (%1) dawał ci dwie linie naraz (%2 i %3), a zablokować można tylko jedną</translation>
    </message>
    <message>
        <source>A mistake: after this %4 could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Błąd: potem gracz %4 mógł ruchem na pole (%1) zbudować dwie linie naraz (%2 i %3), a zablokować można tylko jedną</translation>
    </message>
    <message>
        <source>Completed %1 and won</source>
        <translation>Wygrana dzięki uzupełnieniu linii (%1)</translation>
    </message>
    <message>
        <source>Made two lines at once, %1 and %2: only one can be blocked</source>
        <translation>Dwie linie naraz (%1 i %2): zablokować można tylko jedną</translation>
    </message>
    <message>
        <source>Kept the draw: the only move that did</source>
        <translation>Remis utrzymany: jedyny ruch, który to zapewniał</translation>
    </message>
    <message>
        <source>Result: a draw, the board full and no line complete</source>
        <translation>Wynik: remis – plansza jest pełna, a żadna linia nie została uzupełniona</translation>
    </message>
    <message>
        <source>Result: you won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Wynik: twoja wygrana – linia (%1) uzupełniona ruchem na pole (%2), po tym jak ruch na pole (%3) dał ci dwie linie naraz</translation>
    </message>
    <message>
        <source>Result: you won, completing %1 at %2</source>
        <translation>Wynik: twoja wygrana – linia (%1) uzupełniona ruchem na pole (%2)</translation>
    </message>
    <message>
        <source>Result: the computer won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Wynik: wygrał komputer – linia (%1) uzupełniona ruchem na pole (%2), po tym jak ruch na pole (%3) dał mu dwie linie naraz</translation>
    </message>
    <message>
        <source>Result: the computer won, completing %1 at %2</source>
        <translation>Wynik: wygrał komputer – linia (%1) uzupełniona ruchem na pole (%2)</translation>
    </message>
    <message>
        <source>Result: %4 won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Wynik: wygrał gracz %4 – linia (%1) uzupełniona ruchem na pole (%2), po tym jak ruch na pole (%3) dał mu dwie linie naraz</translation>
    </message>
    <message>
        <source>Result: %3 won, completing %1 at %2</source>
        <translation>Wynik: wygrał gracz %3 – linia (%1) uzupełniona ruchem na pole (%2)</translation>
    </message>
    <message>
        <source>Set up two lines at once: once %1 is blocked at %2, a mark at %3 makes two</source>
        <translation>Dwie linie naraz w przygotowaniu: gdy linia (%1) zostanie zablokowana ruchem na pole (%2), ruch na pole (%3) zbuduje dwie</translation>
    </message>
</context>
<context>
    <name>ReasoningWindow</name>
    <message>
        <source>Move %1: the computer played %2 in %3 at level %4, strategy: %5</source>
        <translation>Ruch %1: komputer postawił %2 na polu (%3) na poziomie %4, strategia: %5</translation>
    </message>
    <message>
        <source>Move %1: you played %2 in %3</source>
        <translation>Ruch %1 (twój): %2 na polu (%3)</translation>
    </message>
    <message>
        <source>Move %1: %2 played in %3</source>
        <translation>Ruch %1: %2 na polu (%3)</translation>
    </message>
    <message>
        <source>The game&apos;s first mistake</source>
        <translation>Pierwszy błąd w grze</translation>
    </message>
    <message>
        <source>Computer&apos;s reasoning</source>
        <translation>Rozumowanie komputera</translation>
    </message>
    <message>
        <source>On each small board: the cell played is framed, the cells the computer weighed are shaded, and a better cell is drawn dashed.</source>
        <translation>Na każdej małej planszy zagrane pole jest obwiedzione ramką, pola rozważane przez komputer są zacienione, a lepsze pole jest narysowane linią przerywaną.</translation>
    </message>
    <message>
        <source>Moves of this game</source>
        <translation>Ruchy w tej grze</translation>
    </message>
    <message>
        <source>Human VS Human: the computer does not play</source>
        <translation>Dwóch graczy: komputer nie gra</translation>
    </message>
    <message>
        <source>Human VS CPU, the computer at level %1</source>
        <translation>Z komputerem na poziomie %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1. The game&apos;s first mistake</source>
        <translation>%1. Pierwszy błąd w grze</translation>
    </message>
    <message>
        <source>No moves yet in this game.</source>
        <translation>W tej grze nie było jeszcze ruchów.</translation>
    </message>
    <message>
        <source>No mistake so far: every move kept what the position held.</source>
        <translation>Jak dotąd bez błędów: każdy ruch utrzymał to, co dawała pozycja.</translation>
    </message>
    <message>
        <source>The first mistake: move %1, %2 in %3.</source>
        <translation>Pierwszy błąd: ruch %1, %2 na polu (%3).</translation>
    </message>
    <message>
        <source>Human VS CPU, the computer playing perfectly: Never lose</source>
        <translation>Z komputerem, komputer gra bezbłędnie: Nigdy nie przegrywaj</translation>
    </message>
    <message>
        <source>Each card with the lines the computer wrote to its log for that move</source>
        <translation>Każda karta z wierszami, które komputer zapisał w dzienniku przy tym ruchu</translation>
    </message>
    <message>
        <source>&amp;Show the log&apos;s lines</source>
        <translation>&amp;Pokaż wiersze dziennika</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>%1 has won</source>
        <extracomment>The result, in large letters under the board; %1 is the mark &quot;X&quot; or &quot;O&quot;.</extracomment>
        <translation>Wygrał %1</translation>
    </message>
    <message>
        <source>Nobody has won</source>
        <translation>Nikt nie wygrał</translation>
    </message>
    <message>
        <source>%1 has won!</source>
        <extracomment>The result between two people, in large letters under the board; %1 is the mark &quot;X&quot; or &quot;O&quot;.</extracomment>
        <translation>Wygrał %1!</translation>
    </message>
    <message>
        <source>Nobody has won!</source>
        <translation>Nikt nie wygrał!</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>Against the computer</source>
        <translation>Z komputerem</translation>
    </message>
    <message>
        <source>Between two people</source>
        <translation>Między dwiema osobami</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>You won</source>
        <translation>Twoje wygrane</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Remisy</translation>
    </message>
    <message>
        <source>The computer won</source>
        <translation>Wygrane komputera</translation>
    </message>
    <message>
        <source>X won</source>
        <translation>Wygrane X</translation>
    </message>
    <message>
        <source>O won</source>
        <translation>Wygrane O</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Gry</translation>
    </message>
    <message>
        <source>Reset scores</source>
        <translation>Wyzeruj wyniki</translation>
    </message>
    <message>
        <source>Never lose</source>
        <extracomment>The score&apos;s row of the games played while &quot;Never lose&quot; was on.</extracomment>
        <translation>Nigdy nie przegrywaj</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A row of the score as a screen reader reads it: %1 the row (&quot;Level 3, Hard&quot;), %2 its first count (&quot;you won 1&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>you won %1</source>
        <extracomment>A count of the score, read aloud: &quot;you won 1&quot;.</extracomment>
        <translation>twoje wygrane %1</translation>
    </message>
    <message>
        <source>drawn %1</source>
        <extracomment>A count of the score, read aloud: &quot;drawn 0&quot;.</extracomment>
        <translation>remisy %1</translation>
    </message>
    <message>
        <source>the computer won %1</source>
        <extracomment>A count of the score, read aloud: &quot;the computer won 0&quot;.</extracomment>
        <translation>wygrane komputera %1</translation>
    </message>
    <message>
        <source>X won %1</source>
        <extracomment>A count of the score, read aloud: &quot;X won 1&quot;.</extracomment>
        <translation>wygrane X %1</translation>
    </message>
    <message>
        <source>O won %1</source>
        <extracomment>A count of the score, read aloud: &quot;O won 0&quot;.</extracomment>
        <translation>wygrane O %1</translation>
    </message>
    <message>
        <source>Set every count of the score back to 0? This cannot be undone.</source>
        <translation>Wyzerować wszystkie liczniki wyników? Tego nie można cofnąć.</translation>
    </message>
    <message>
        <source>The score is reset: every count is 0.</source>
        <translation>Wyniki wyzerowane: wszystkie liczniki wynoszą 0.</translation>
    </message>
    <message>
        <source>&amp;Reset scores</source>
        <extracomment>The score dialog&apos;s button; &amp; marks its access letter.</extracomment>
        <translation>&amp;Wyzeruj wyniki</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quoxel: cannot read the settings in %1; the game starts as new</source>
        <translation>quoxel: nie można odczytać ustawień z %1; gra uruchamia się jak za pierwszym razem</translation>
    </message>
    <message>
        <source>quoxel: the settings in %1 are not a regular file; the game starts as new and leaves it as it is</source>
        <translation>quoxel: ustawienia w %1 nie są zwykłym plikiem; gra uruchamia się jak za pierwszym razem i zostawia je bez zmian</translation>
    </message>
    <message>
        <source>quoxel: the settings in %1 are larger than the game ever writes; the game starts as new and leaves them as they are</source>
        <translation>quoxel: ustawienia w %1 są większe, niż gra kiedykolwiek zapisuje; gra uruchamia się jak za pierwszym razem i zostawia je bez zmian</translation>
    </message>
    <message>
        <source>quoxel: cannot keep the settings in %1 (%2); the change is not saved</source>
        <translation>quoxel: nie można zachować ustawień w %1 (%2); zmiana nie zostanie zapisana</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>row %1 column %2</source>
        <translation>wiersz %1, kolumna %2</translation>
    </message>
    <message>
        <source>%1, row %2 column %3</source>
        <extracomment>A mark just written; %1 is &quot;X&quot; or &quot;O&quot;, %2 and %3 the cell&apos;s row and column.</extracomment>
        <translation>%1, wiersz %2, kolumna %3</translation>
    </message>
    <message>
        <source>Computer: %1, row %2 column %3</source>
        <extracomment>The computer&apos;s reply; %1 is &quot;X&quot; or &quot;O&quot;, %2 and %3 the cell&apos;s row and column.</extracomment>
        <translation>Komputer: %1, wiersz %2, kolumna %3</translation>
    </message>
    <message>
        <source>diagonal from top left</source>
        <translation>przekątna od lewego górnego rogu</translation>
    </message>
    <message>
        <source>diagonal from top right</source>
        <translation>przekątna od prawego górnego rogu</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>wiersz %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>kolumna %1</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <extracomment>%1 is the marks taken back: &quot;X, row 2 column 2; O, row 1 column 1&quot;.</extracomment>
        <translation>Cofnięto: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <extracomment>%1 is the marks put back: &quot;X, row 2 column 2; O, row 1 column 1&quot;.</extracomment>
        <translation>Ponowiono: %1</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Remis</translation>
    </message>
    <message>
        <source>%1 wins: %2</source>
        <translation>Wygrał %1: %2</translation>
    </message>
    <message>
        <source>The computer wins: %1</source>
        <translation>Wygrał komputer: %1</translation>
    </message>
    <message>
        <source>You win: %1</source>
        <translation>Twoja wygrana: %1</translation>
    </message>
    <message>
        <source>%1 to play</source>
        <translation>Kolej na %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>puste</translation>
    </message>
    <message>
        <source>Row %1: %2, %3, %4</source>
        <translation>Wiersz %1: %2, %3, %4</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Podpowiedź: %1</translation>
    </message>
    <message>
        <source>Nothing has been said yet</source>
        <translation>Nie było jeszcze żadnego komunikatu</translation>
    </message>
    <message>
        <source>No hint: the game is over</source>
        <translation>Brak podpowiedzi: gra się zakończyła</translation>
    </message>
    <message>
        <source>No hint: the board is full</source>
        <translation>Brak podpowiedzi: plansza jest pełna</translation>
    </message>
    <message>
        <source>Hint: %1. Played well from here, this wins</source>
        <extracomment>A hint where the side to move can force a win; %1 is the cell.</extracomment>
        <translation>Podpowiedź: %1. Przy dobrej grze od tego miejsca ten ruch wygrywa</translation>
    </message>
    <message>
        <source>Hint: %1. The game is lost against best play; this holds out longest</source>
        <extracomment>A hint where best play by the other side wins whatever is played; %1 is the cell.</extracomment>
        <translation>Podpowiedź: %1. Przy najlepszej grze przeciwnika gra jest przegrana; ten ruch broni się najdłużej</translation>
    </message>
    <message>
        <source>%1: on</source>
        <extracomment>%1 is an option of the menu, just ticked: &quot;Never lose: on&quot;.</extracomment>
        <translation>%1: włączone</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>%1 is an option of the menu, just unticked: &quot;Never lose: off&quot;.</extracomment>
        <translation>%1: wyłączone</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Your settings and score cannot be kept: %1. The game goes on, and tries again at each change.</source>
        <translation>Nie można zachować twoich ustawień i wyników: %1. Gra toczy się dalej i próbuje ponownie przy każdej zmianie.</translation>
    </message>
    <message>
        <source>Your settings and score are kept again.</source>
        <translation>Twoje ustawienia i wyniki znów są zachowywane.</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>Right-click or press the Menu key for the menu</source>
        <translation>Kliknij prawym przyciskiem lub naciśnij klawisz Menu, aby otworzyć menu</translation>
    </message>
    <message>
        <source>Two people take turns at this window</source>
        <translation>Dwie osoby grają na zmianę przy tym oknie</translation>
    </message>
    <message>
        <source>You play against the computer</source>
        <translation>Grasz z komputerem</translation>
    </message>
    <message>
        <source>The computer makes the first move of every new game; a change starts a new game</source>
        <translation>Komputer wykonuje pierwszy ruch w każdej nowej grze; zmiana rozpoczyna nową grę</translation>
    </message>
    <message>
        <source>Start a new game; Undo brings this one back</source>
        <translation>Rozpocznij nową grę; „Cofnij” przywróci tę</translation>
    </message>
    <message>
        <source>The computer&apos;s reasoning in this game, line by line</source>
        <translation>Rozumowanie komputera w tej grze, wiersz po wierszu</translation>
    </message>
    <message>
        <source>The mark the next move writes</source>
        <translation>Znak, który postawi następny ruch</translation>
    </message>
    <message>
        <source>The level does not apply while &quot;Never lose&quot; is on: the computer plays perfectly</source>
        <translation>Poziom nie ma zastosowania, gdy włączone jest „Nigdy nie przegrywaj”: komputer gra bezbłędnie</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Spiel</source>
        <extracomment>The title of the group of options beside the board (the English text is German for &quot;game&quot;).</extracomment>
        <translation>Gra</translation>
    </message>
    <message>
        <source>Human VS Human</source>
        <extracomment>A radio button 121 pixels wide, its circle included.</extracomment>
        <translation>Dwóch graczy</translation>
    </message>
    <message>
        <source>Human VS CPU</source>
        <extracomment>A radio button 97 pixels wide, its circle included.</extracomment>
        <translation>Z komputerem</translation>
    </message>
    <message>
        <source>CPU starts</source>
        <extracomment>A check box 89 pixels wide, its box included: the computer makes the first move of every game.</extracomment>
        <translation>Komputer zaczyna</translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>Above the computer&apos;s level slider, 29 pixels wide.</extracomment>
        <translation>Poziom:</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>The button that starts a new game.</extracomment>
        <translation>Zacznij od nowa</translation>
    </message>
    <message>
        <source>Next:</source>
        <extracomment>In large letters before the mark that is played next, 80 pixels wide: a short word.</extracomment>
        <translation>Kolej:</translation>
    </message>
</context>
</TS>
