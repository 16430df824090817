<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>Actions</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Klavye kısayolları</translation>
    </message>
    <message>
        <source>About Quoxel</source>
        <translation>Quoxel Hakkında</translation>
    </message>
    <message>
        <source>Noughts and crosses against a friend or the computer.</source>
        <translation>Bir arkadaşınıza ya da bilgisayara karşı XOX.</translation>
    </message>
    <message>
        <source>MIT licence. Copyright (c) 2026 The Quoxel developers.</source>
        <translation>MIT lisansı. Telif hakkı (c) 2026 Quoxel geliştiricileri.</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Yeni oyun</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Geri al</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>İ&amp;pucu</translation>
    </message>
    <message>
        <source>Read the &amp;board</source>
        <translation>Tahtayı &amp;oku</translation>
    </message>
    <message>
        <source>Sa&amp;y that again</source>
        <translation>&amp;Tekrar söyle</translation>
    </message>
    <message>
        <source>&amp;Computer&apos;s reasoning</source>
        <translation>B&amp;ilgisayarın akıl yürütmesi</translation>
    </message>
    <message>
        <source>Show the computer&apos;s &amp;last move</source>
        <translation>Bilgisayarın son ha&amp;mlesini göster</translation>
    </message>
    <message>
        <source>&amp;Pause before the computer replies</source>
        <translation>Bilgisayar yanıtlamadan önce &amp;duraklat</translation>
    </message>
    <message>
        <source>Ne&amp;ver lose</source>
        <translation>&amp;Asla kaybetme</translation>
    </message>
    <message>
        <source>&amp;Score</source>
        <translation>&amp;Skor</translation>
    </message>
    <message>
        <source>Re&amp;member my settings</source>
        <translation>Ayar&amp;larımı hatırla</translation>
    </message>
    <message>
        <source>Ho&amp;w to play</source>
        <translation>&amp;Nasıl oynanır</translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation>&amp;Klavye kısayolları</translation>
    </message>
    <message>
        <source>&amp;About Quoxel</source>
        <translation>&amp;Quoxel Hakkında</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Çık</translation>
    </message>
    <message>
        <source>Open this window&apos;s menu</source>
        <translation>Bu pencerenin menüsünü aç</translation>
    </message>
    <message>
        <source>R&amp;edo</source>
        <translation>Yinel&amp;e</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Widget style: Fusion, Windows, ...</source>
        <translation>Arayüz öğesi stili: Fusion, Windows, …</translation>
    </message>
    <message>
        <source>A Qt style sheet for the window.</source>
        <translation>Pencere için bir Qt stil sayfası.</translation>
    </message>
    <message>
        <source>Print how many widgets were left at exit.</source>
        <translation>Çıkışta kaç arayüz öğesinin kaldığını yazdır.</translation>
    </message>
    <message>
        <source>Noughts and crosses against a friend or the computer.</source>
        <translation>Bir arkadaşınıza ya da bilgisayara karşı XOX.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Beklenmeyen argüman: “%1”.</translation>
    </message>
    <message>
        <source>quoxel: %1 Try &apos;quoxel --help&apos;.</source>
        <translation>quoxel: %1 “quoxel --help” komutunu deneyin.</translation>
    </message>
    <message>
        <source>the platform %1 with no display (DISPLAY is not set)</source>
        <extracomment>A platform tried, put after &quot;with&quot; in &quot;quoxel: cannot open a window with %1&quot;.</extracomment>
        <translation>ekran olmadan %1 platformuyla (DISPLAY değişkeni ayarlanmamış)</translation>
    </message>
    <message>
        <source>the platform %1 on the display %2</source>
        <extracomment>A platform tried, %2 the display&apos;s name (&quot;:0&quot;, &quot;wayland-0&quot;).</extracomment>
        <translation>%2 ekranında %1 platformuyla</translation>
    </message>
    <message>
        <source>the platform %1</source>
        <translation>%1 platformuyla</translation>
    </message>
    <message>
        <source>%1, nor with %2</source>
        <extracomment>Two or more platforms tried: %1 those before (itself this text where three were tried), %2 the next one.</extracomment>
        <translation>%1 ya da %2</translation>
    </message>
    <message>
        <source>quoxel: cannot open a window with %1</source>
        <translation>quoxel: %1 pencere açılamıyor</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a scale factor from 0.1 to 10; ignored</source>
        <translation>quoxel: %1=%2, 0,1 ile 10 arasında bir ölçek çarpanı değil; yok sayıldı</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a list of scale factors from 0.1 to 10; ignored</source>
        <translation>quoxel: %1=%2, 0,1 ile 10 arasındaki ölçek çarpanlarından oluşan bir liste değil; yok sayıldı</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a DPI from 10 to 960; ignored</source>
        <translation>quoxel: %1=%2, 10 ile 960 arasında bir DPI değeri değil; yok sayıldı</translation>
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
        <translation>Oyun</translation>
    </message>
    <message>
        <source>Two sides write X and O on the board in turn. The first to fill a row, a column or a diagonal with its mark wins; a full board without such a line is a draw, &quot;Nobody has won&quot;.</source>
        <translation>İki taraf sırayla tahtaya X ve O yazar. Bir satırı, bir sütunu ya da bir köşegeni kendi işaretiyle ilk dolduran kazanır; böyle bir çizgi olmadan dolan tahta berabere biter: “Kimse kazanmadı”.</translation>
    </message>
    <message>
        <source>Click a free cell, or press its digit (1 to 9 in reading order, the keypad as it is laid out), to write the mark shown after &quot;Next:&quot;. A taken cell, or a click once the game is over, is answered by a message and changes nothing.</source>
        <translation>Boş bir kareye tıklayın ya da rakamına basın (okuma sırasına göre 1&apos;den 9&apos;a, sayısal tuş takımında ise tuşların dizilişine göre); böylece “Sıra:” yazısından sonra gösterilen işaret yazılır. Dolu bir kareye ya da oyun bittikten sonra yapılan tıklamaya bir iletiyle yanıt verilir ve hiçbir şey değişmez.</translation>
    </message>
    <message>
        <source>Against the computer or a friend</source>
        <translation>Bilgisayara ya da bir arkadaşa karşı</translation>
    </message>
    <message>
        <source>&quot;Human VS CPU&quot;, the mode at start: you play against the computer, which answers each of your moves at once. &quot;Human VS Human&quot;: two people take turns at this window. The mode can change in the middle of a game; the board stays.</source>
        <translation>“Bilgisayara karşı”, açılıştaki kip: bilgisayar her hamlenize anında yanıt verir. “İki oyuncu”: iki kişi bu pencerede sırayla oynar. Kip oyunun ortasında değişebilir; tahta olduğu gibi kalır.</translation>
    </message>
    <message>
        <source>The levels</source>
        <translation>Düzeyler</translation>
    </message>
    <message>
        <source>The slider sets how the computer plays, from &quot;Easy&quot; (level 0) to &quot;Hard&quot; (level 3, the level at start):</source>
        <translation>Kaydırıcı, bilgisayarın nasıl oynayacağını “Kolay” (düzey 0) ile “Zor” (düzey 3, açılıştaki düzey) arasında belirler:</translation>
    </message>
    <message>
        <source>Who starts, and with which mark</source>
        <translation>Kim başlar, hangi işaretle</translation>
    </message>
    <message>
        <source>&quot;Reset&quot;, or %1, starts a new game. It opens with the mark the last game ended on, so the next game may start with O rather than X: the mark after &quot;Next:&quot; is the one the first move writes.</source>
        <translation>“Sıfırla” ya da %1 yeni bir oyun başlatır. Yeni oyun, son oyunun bittiği işaretle açılır; yani sonraki oyun X yerine O ile başlayabilir: “Sıra:” yazısından sonraki işaret, ilk hamlenin yazacağı işarettir.</translation>
    </message>
    <message>
        <source>When &quot;CPU starts&quot; is ticked, the computer makes the first move of every new game. Ticking or unticking it starts a new game.</source>
        <translation>“Bilgisayar başlar” işaretliyken her yeni oyunun ilk hamlesini bilgisayar yapar. İşaretlemek ya da işareti kaldırmak yeni bir oyun başlatır.</translation>
    </message>
    <message>
        <source>The log and the computer&apos;s reasoning</source>
        <translation>Günlük ve bilgisayarın akıl yürütmesi</translation>
    </message>
    <message>
        <source>The box at the bottom is the computer&apos;s log: as it moves, it lists the strategies it tries, drops or plays, in its own words, and a last line &quot;Anylse:&quot; or &quot;Analyse:&quot; with the board read as a number.</source>
        <translation>Alttaki kutu bilgisayarın günlüğüdür: bilgisayar hamle yaparken denediği, bıraktığı ya da oynadığı stratejileri kendi sözcükleriyle sıralar; son satır “Analiz:” ile başlar ve tahtayı tek bir sayı olarak verir.</translation>
    </message>
    <message>
        <source>The log names a cell by two digits, its row and then its column: &quot;13&quot; is row 1, column 3. Its defence lines check the rows as &quot;Strategy 1&quot; to &quot;Strategy 3&quot; and the columns as &quot;Row 1&quot; to &quot;Row 3&quot;, so &quot;Leak in Row2 found&quot; may mean row 2 or column 2; the reasoning window says which, in plain words.</source>
        <translation>Günlük bir kareyi iki rakamla adlandırır, önce satırını, sonra sütununu: “13”, 1. satır, 3. sütundur. Savunmada satırlar “Strateji 1”–“Strateji 3”, sütunlar ise “Satır 1”–“Satır 3” diye denetlenir; bu yüzden “Açık bulundu: Satır 2”, 2. satır da 2. sütun da olabilir. Akıl yürütme penceresi hangisi olduğunu açık sözcüklerle söyler.</translation>
    </message>
    <message>
        <source>&quot;Computer&apos;s reasoning&quot; (%1) tells the game in a window of its own, move by move: the level and the strategy of each of the computer&apos;s marks, the cells it weighed, and whether each move, yours too, kept the win or the draw, with the idea behind it: a win missed, a threat not blocked, two lines at once made or allowed, the only move that held the draw. Its last card tells how the game ended.</source>
        <translation>“Bilgisayarın akıl yürütmesi” (%1), oyunu kendi penceresinde hamle hamle anlatır: bilgisayarın her işaretinin düzeyi ve stratejisi, tarttığı kareler ve sizinkiler de dahil her hamlenin galibiyeti ya da beraberliği koruyup korumadığı, ardındaki düşünceyle birlikte: kaçırılan bir galibiyet, engellenmeyen bir tehdit, aynı anda kurulan ya da izin verilen iki çizgi, beraberliği koruyan tek hamle. Son kart oyunun nasıl bittiğini anlatır.</translation>
    </message>
    <message>
        <source>Help while you play</source>
        <translation>Oyun sırasında yardım</translation>
    </message>
    <message>
        <source>%1 gives a hint: the focus moves to the best cell for the side to move, which is ringed until the next move, and a note at the cell names it, with what best play holds from there when it is a win or a loss.</source>
        <translation>%1 ipucu verir: odak, sırası gelen taraf için en iyi kareye geçer; bu kare sonraki hamleye kadar halkayla işaretli kalır ve yanındaki bir not onu adlandırır; oradan en iyi oyunla galibiyet ya da yenilgi kesinse bunu da söyler.</translation>
    </message>
    <message>
        <source>%1 undoes: against the computer your move and its reply, between people one mark; after a new game it brings the last game back whole. %2 redoes.</source>
        <translation>%1 geri alır: bilgisayara karşı sizin hamlenizi ve onun yanıtını, iki kişi arasında bir işareti; yeni oyundan sonra son oyunu bütünüyle geri getirir. %2 yineler.</translation>
    </message>
    <message>
        <source>&quot;Score&quot; (%1) shows the wins, draws and losses against the computer at each level, and the games between two people.</source>
        <translation>“Skor” (%1), her düzeyde bilgisayara karşı galibiyetleri, beraberlikleri ve yenilgileri, ayrıca iki kişi arasındaki oyunları gösterir.</translation>
    </message>
    <message>
        <source>&quot;Never lose&quot;, in the menu, has the computer play perfectly, so that it never loses: a partner to learn against. The level slider is set aside while it is on, and its games count in a row of their own in the score.</source>
        <translation>Menüdeki “Asla kaybetme”, bilgisayarın kusursuz oynamasını sağlar, böylece bilgisayar hiç kaybetmez: karşısında öğrenilecek bir rakip. Açıkken düzey kaydırıcısı devre dışı kalır ve bu oyunlar skorda kendi satırında sayılır.</translation>
    </message>
    <message>
        <source>%1 reads the whole board row by row, and %2 says the last announcement again, to a screen reader and as a note over the board.</source>
        <translation>%1 tüm tahtayı satır satır okur, %2 ise son duyuruyu yeniden söyler; hem ekran okuyucuya hem de tahtanın üzerinde bir not olarak.</translation>
    </message>
    <message>
        <source>The menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Right-click anywhere in the window but the log, or press the Menu key or %1, for the window&apos;s menu: a new game, undo and redo, the hint, the computer&apos;s reasoning, the options, the score, this help and the list of keys.</source>
        <translation>Pencerenin menüsü için günlük dışında pencerenin herhangi bir yerine sağ tıklayın ya da Menü tuşuna veya %1 kısayoluna basın: yeni oyun, geri alma ve yineleme, ipucu, bilgisayarın akıl yürütmesi, seçenekler, skor, bu yardım ve tuş listesi.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;: %2</source>
        <extracomment>A line of How to play&apos;s list of keys: %1 the keys, %2 what they do.</extracomment>
        <translation>&lt;b&gt;%1&lt;/b&gt;: %2</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tuşlar</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Nasıl oynanır</translation>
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
        <translation>O numaralı kareyi okuma sırasına göre oyna</translation>
    </message>
    <message>
        <source>Keypad 1 … 9</source>
        <translation>Sayısal tuş takımı 1 … 9</translation>
    </message>
    <message>
        <source>Play the cell in the keypad&apos;s layout (7 8 9 on top)</source>
        <translation>Kareyi sayısal tuş takımının dizilişine göre oyna (7 8 9 üstte)</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Ok tuşları</translation>
    </message>
    <message>
        <source>Move between the cells</source>
        <translation>Kareler arasında gezin</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Boşluk</translation>
    </message>
    <message>
        <source>Play the cell that has the focus</source>
        <translation>Odaktaki kareyi oyna</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Sekme</translation>
    </message>
    <message>
        <source>Move through the controls</source>
        <translation>Denetimler arasında gezin</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Easy</source>
        <extracomment>Above the level slider&apos;s low end, 23 pixels wide: a word of at most five or six letters. It also names level 0, &quot;Level 0, Easy&quot;.</extracomment>
        <translation>Kolay</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>Above the level slider&apos;s high end, 23 pixels wide: a word of at most five or six letters. It also names level 3, &quot;Level 3, Hard&quot;.</extracomment>
        <translation>Zor</translation>
    </message>
    <message>
        <source>Level %1, %2</source>
        <extracomment>A level at an end of the slider: %1 its number, %2 the word at that end (&quot;Easy&quot;, &quot;Hard&quot;).</extracomment>
        <translation>Düzey %1 (%2)</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Düzey %1</translation>
    </message>
    <message>
        <source>takes the centre, then plays along rows and columns; stronger than level 1, weaker than levels 2 and 3</source>
        <translation>merkezi alır, sonra satırlar ve sütunlar boyunca oynar; düzey 1&apos;den güçlü, düzey 2 ve 3&apos;ten zayıf</translation>
    </message>
    <message>
        <source>takes the first free cell, reading from the top left; the weakest level</source>
        <translation>sol üstten okuyarak ilk boş kareyi alır; en zayıf düzey</translation>
    </message>
    <message>
        <source>blocks your lines, and takes a corner when it holds the centre; stronger than levels 0 and 1</source>
        <translation>sizin çizgilerinizi engeller ve merkez bilgisayardaysa bir köşe alır; düzey 0 ve 1&apos;den güçlü</translation>
    </message>
    <message>
        <source>completes its own lines, then blocks yours; the strongest level</source>
        <translation>önce kendi çizgilerini tamamlar, sonra sizinkileri engeller; en güçlü düzey</translation>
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
        <translation>Analiz: %1</translation>
    </message>
    <message>
        <source>Anylse: %1</source>
        <extracomment>The computer&apos;s log; %1 is the board read as one number.</extracomment>
        <translation>Analiz: %1</translation>
    </message>
    <message>
        <source>Building Field...</source>
        <translation>Tahta okunuyor…</translation>
    </message>
    <message>
        <source>Perfect play</source>
        <extracomment>A line of the computer&apos;s log while &quot;Never lose&quot; is on, in place of its strategies&apos; lines.</extracomment>
        <translation>Kusursuz oyun</translation>
    </message>
    <message>
        <source>Low Lewel Choice: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Düşük düzey seçimi: %1-%2</translation>
    </message>
    <message>
        <source>Check &quot;Nonsenese&quot; stragety: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>“Saçmalık” stratejisi denetleniyor: %1-%2</translation>
    </message>
    <message>
        <source>~ Starting Specialstragety ~</source>
        <translation>~ Özel strateji başlatılıyor ~</translation>
    </message>
    <message>
        <source>Specialstragety playable in %1 %2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Özel strateji oynanabilir: %1 %2</translation>
    </message>
    <message>
        <source>Specialstragety playable in%1 3</source>
        <extracomment>%1 is the row of a cell in the third column.</extracomment>
        <translation>Özel strateji oynanabilir: %1 3</translation>
    </message>
    <message>
        <source>~ Starting defence~</source>
        <translation>~ Savunma başlatılıyor ~</translation>
    </message>
    <message>
        <source>Checking Strategy %1 for leaks</source>
        <extracomment>%1 is a row of the board, which the log calls a strategy.</extracomment>
        <translation>Strateji %1 açıklar için denetleniyor</translation>
    </message>
    <message>
        <source>Checking Row %1 for leaks</source>
        <extracomment>%1 is a column of the board, which the log calls a row.</extracomment>
        <translation>Satır %1 açıklar için denetleniyor</translation>
    </message>
    <message>
        <source>Leak in Row%1 found</source>
        <extracomment>%1 is the row or the column that was checked.</extracomment>
        <translation>Açık bulundu: Satır %1</translation>
    </message>
    <message>
        <source>Checking Strategy 11-22-33 for leaks</source>
        <translation>Strateji 11-22-33 açıklar için denetleniyor</translation>
    </message>
    <message>
        <source>Leak in Stragety 11-22-33 found!</source>
        <translation>Açık bulundu: Strateji 11-22-33!</translation>
    </message>
    <message>
        <source>Checking Strategy 13-22-33 for leaks</source>
        <translation>Strateji 13-22-33 açıklar için denetleniyor</translation>
    </message>
    <message>
        <source>Possibility to defend in: %1</source>
        <extracomment>%1 is the free cell&apos;s place in its row or column.</extracomment>
        <translation>Savunma olanağı: %1</translation>
    </message>
    <message>
        <source>Possibility to defend in: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Savunma olanağı: %1-%2</translation>
    </message>
    <message>
        <source>~ No need of defence ~</source>
        <translation>~ Savunmaya gerek yok ~</translation>
    </message>
    <message>
        <source>~ Starting Cross strageties ~</source>
        <translation>~ Çapraz stratejiler başlatılıyor ~</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 13-22-31 inizialised:</source>
        <translation>“Çapraz” strateji 13-22-31 hazırlandı:</translation>
    </message>
    <message>
        <source>Playing Stragety 13-22-31</source>
        <translation>Strateji 13-22-31 oynanıyor</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 13-22-31 canceled!</source>
        <translation>“Çapraz” strateji 13-22-31 iptal edildi!</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 31-13-13 inizialised:</source>
        <translation>“Çapraz” strateji 31-13-13 hazırlandı:</translation>
    </message>
    <message>
        <source>Playing Stragety 31-13-13</source>
        <translation>Strateji 31-13-13 oynanıyor</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 31-13-13 canceled</source>
        <translation>“Çapraz” strateji 31-13-13 iptal edildi</translation>
    </message>
    <message>
        <source>Stragety 33-11-11 inizialised:</source>
        <translation>Strateji 33-11-11 hazırlandı:</translation>
    </message>
    <message>
        <source>Playing Stragety 11-22-33</source>
        <translation>Strateji 11-22-33 oynanıyor</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 33-11-11 canceled</source>
        <translation>“Çapraz” strateji 33-11-11 iptal edildi</translation>
    </message>
    <message>
        <source>Stragety 11-33-33 inizialised:</source>
        <translation>Strateji 11-33-33 hazırlandı:</translation>
    </message>
    <message>
        <source>Playing Stragety 11-33-33</source>
        <translation>Strateji 11-33-33 oynanıyor</translation>
    </message>
    <message>
        <source>~ Cross-Stragety failed! ~</source>
        <translation>~ Çapraz strateji başarısız! ~</translation>
    </message>
    <message>
        <source>~ Starting stragety &quot;Horizontal&quot; ~</source>
        <translation>~ “Yatay” strateji başlatılıyor ~</translation>
    </message>
    <message>
        <source>Playing stragety &quot;Horizontal&quot; in %1</source>
        <extracomment>%1 is a row of the board.</extracomment>
        <translation>“Yatay” strateji oynanıyor: %1</translation>
    </message>
    <message>
        <source>~ Stragety &quot;Horizontal&quot; failed ~</source>
        <translation>~ “Yatay” strateji başarısız ~</translation>
    </message>
    <message>
        <source>~ Begin stragety &quot;Vertical&quot; ~</source>
        <translation>~ “Dikey” strateji başlatılıyor ~</translation>
    </message>
    <message>
        <source>Playing Stragety &quot;Vertical&quot; in %1</source>
        <extracomment>%1 is a column of the board.</extracomment>
        <translation>“Dikey” strateji oynanıyor: %1</translation>
    </message>
    <message>
        <source>~ Strategy &quot;Vertical&quot; failed ~</source>
        <translation>~ “Dikey” strateji başarısız ~</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Fild is already occupied!</source>
        <extracomment>A click on a cell that already holds a mark.</extracomment>
        <translation>Kare zaten dolu!</translation>
    </message>
    <message>
        <source>The game has ended!</source>
        <extracomment>A click on the board after the game has ended.</extracomment>
        <translation>Oyun bitti!</translation>
    </message>
    <message>
        <source>A new game will be started!</source>
        <translation>Yeni bir oyun başlatılacak!</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>Board</source>
        <translation>Tahta</translation>
    </message>
    <message>
        <source>Computer&apos;s log</source>
        <translation>Bilgisayarın günlüğü</translation>
    </message>
    <message>
        <source>Computer&apos;s log, up and down</source>
        <translation>Bilgisayarın günlüğü, yukarı ve aşağı</translation>
    </message>
    <message>
        <source>Computer&apos;s log, left and right</source>
        <translation>Bilgisayarın günlüğü, sola ve sağa</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a free cell holds.</extracomment>
        <translation>boş</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell of the board; %3 is its mark or &quot;empty&quot;.</extracomment>
        <translation>%1. satır, %2. sütun: %3</translation>
    </message>
    <message>
        <source>placed by the computer</source>
        <translation>bilgisayar koydu</translation>
    </message>
    <message>
        <source>Winning line, %1</source>
        <translation>Kazanan çizgi: %1</translation>
    </message>
    <message>
        <source>Winning line</source>
        <translation>Kazanan çizgi</translation>
    </message>
    <message>
        <source>No result yet</source>
        <translation>Henüz sonuç yok</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <translation>Sonuç: %1</translation>
    </message>
    <message>
        <source>Next mark: %1</source>
        <translation>Sıradaki işaret: %1</translation>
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
        <translation>Kendi çizgisini tamamladı: %1. satır</translation>
    </message>
    <message>
        <source>Completed its own line: column %1</source>
        <translation>Kendi çizgisini tamamladı: %1. sütun</translation>
    </message>
    <message>
        <source>Completed a line at %1 and won</source>
        <translation>Bir çizgiyi tamamlayıp kazandı (kare: %1)</translation>
    </message>
    <message>
        <source>Blocked your line in row %1 at column %2</source>
        <translation>%1. satırdaki çizginizi %2. sütunda engelledi</translation>
    </message>
    <message>
        <source>Blocked your line in column %1 at row %2</source>
        <translation>%1. sütundaki çizginizi %2. satırda engelledi</translation>
    </message>
    <message>
        <source>Blocked your line on the diagonal from top left at %1</source>
        <translation>Sol üstten başlayan köşegendeki çizginizi engelledi: %1</translation>
    </message>
    <message>
        <source>Blocked your line on the diagonal from top right at %1</source>
        <translation>Sağ üstten başlayan köşegendeki çizginizi engelledi: %1</translation>
    </message>
    <message>
        <source>Took the corner at %1: its opposite corner was free</source>
        <translation>Köşeyi aldı (%1): karşı köşe boştu</translation>
    </message>
    <message>
        <source>Took the corner at %1</source>
        <translation>Köşeyi aldı: %1</translation>
    </message>
    <message>
        <source>Took the corner at %1: it already held the opposite corner, at %2</source>
        <translation>Köşeyi aldı (%1): karşı köşe (%2) zaten onundu</translation>
    </message>
    <message>
        <source>Started on row %1, which was empty: %2</source>
        <translation>Boş olan %1. satırda başladı: %2</translation>
    </message>
    <message>
        <source>Built on its own mark in column %1: %2</source>
        <translation>%1. sütundaki kendi işaretinin üzerine kurdu: %2</translation>
    </message>
    <message>
        <source>Built on its own mark in row %1: %2</source>
        <translation>%1. satırdaki kendi işaretinin üzerine kurdu: %2</translation>
    </message>
    <message>
        <source>Perfect play: won at %1</source>
        <translation>Kusursuz oyun: kazandı (kare: %1)</translation>
    </message>
    <message>
        <source>Perfect play: kept the win</source>
        <translation>Kusursuz oyun: galibiyeti korudu</translation>
    </message>
    <message>
        <source>Perfect play: held out as long as it could</source>
        <translation>Kusursuz oyun: olabildiğince uzun direndi</translation>
    </message>
    <message>
        <source>Perfect play: kept the draw</source>
        <translation>Kusursuz oyun: beraberliği korudu</translation>
    </message>
    <message>
        <source>The board was full: it placed nothing</source>
        <translation>Tahta doluydu: hiçbir şey koymadı</translation>
    </message>
    <message>
        <source>At level 1 it takes the first free cell: %1</source>
        <translation>Düzey 1&apos;de ilk boş kareyi alır: %1</translation>
    </message>
    <message>
        <source>Took the centre: it was free</source>
        <translation>Merkezi aldı: boştu</translation>
    </message>
    <message>
        <source>Took the first free cell, %1: nothing else applied</source>
        <translation>İlk boş kareyi aldı (%1): başka hiçbir şey uymadı</translation>
    </message>
    <message>
        <source>first free cell</source>
        <translation>ilk boş kare</translation>
    </message>
    <message>
        <source>completion</source>
        <translation>tamamlama</translation>
    </message>
    <message>
        <source>defence</source>
        <translation>savunma</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>merkez</translation>
    </message>
    <message>
        <source>cross</source>
        <translation>çapraz</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>yatay</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>dikey</translation>
    </message>
    <message>
        <source>last resort</source>
        <translation>son çare</translation>
    </message>
    <message>
        <source>perfect play</source>
        <translation>kusursuz oyun</translation>
    </message>
    <message>
        <source>none</source>
        <translation>yok</translation>
    </message>
    <message>
        <source>A mistake: you could have won at once at %1, completing %2</source>
        <translation>Hata: hemen kazanabilirdiniz (kare: %1, çizgi: %2)</translation>
    </message>
    <message>
        <source>A mistake: it could have won at once at %1, completing %2</source>
        <translation>Hata: bilgisayar hemen kazanabilirdi (kare: %1, çizgi: %2)</translation>
    </message>
    <message>
        <source>A mistake: %3 could have won at once at %1, completing %2</source>
        <translation>Hata: %3 hemen kazanabilirdi (kare: %1, çizgi: %2)</translation>
    </message>
    <message>
        <source>A mistake: the computer threatened %1, and only %2 stopped it</source>
        <translation>Hata: bilgisayar bir çizgiyle tehdit etti (%1) ve bunu yalnızca şu kare durdurabilirdi: %2</translation>
    </message>
    <message>
        <source>A mistake: you threatened %1, and only %2 stopped it</source>
        <translation>Hata: siz bir çizgiyle tehdit ettiniz (%1) ve bunu yalnızca şu kare durdurabilirdi: %2</translation>
    </message>
    <message>
        <source>A mistake: %3 threatened %1, and only %2 stopped it</source>
        <translation>Hata: %3 bir çizgiyle tehdit etti (%1) ve bunu yalnızca şu kare durdurabilirdi: %2</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Hata: bundan sonra bilgisayar aynı anda iki çizgi kurabilirdi (kare: %1; çizgiler: %2 ve %3) ve yalnızca biri engellenebilir</translation>
    </message>
    <message>
        <source>A mistake: after this you could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Hata: bundan sonra siz aynı anda iki çizgi kurabilirdiniz (kare: %1; çizgiler: %2 ve %3) ve yalnızca biri engellenebilir</translation>
    </message>
    <message>
        <source>A mistake: after this %4 could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Hata: bundan sonra %4 aynı anda iki çizgi kurabilirdi (kare: %1; çizgiler: %2 ve %3) ve yalnızca biri engellenebilir</translation>
    </message>
    <message>
        <source>A mistake: after this the game can only be drawn; %1 would have kept the win</source>
        <translation>Hata: bundan sonra oyun ancak berabere bitebilir; galibiyeti şu kare korurdu: %1</translation>
    </message>
    <message>
        <source>A mistake: after this you could force a win; %1 would have kept the win</source>
        <translation>Hata: bundan sonra siz galibiyeti zorlayabilirdiniz; galibiyeti şu kare korurdu: %1</translation>
    </message>
    <message>
        <source>A mistake: after this you could force a win; %1 would have held the draw</source>
        <translation>Hata: bundan sonra siz galibiyeti zorlayabilirdiniz; beraberliği şu kare korurdu: %1</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could force a win; %1 would have kept the win</source>
        <translation>Hata: bundan sonra bilgisayar galibiyeti zorlayabilirdi; galibiyeti şu kare korurdu: %1</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could force a win; %1 would have held the draw</source>
        <translation>Hata: bundan sonra bilgisayar galibiyeti zorlayabilirdi; beraberliği şu kare korurdu: %1</translation>
    </message>
    <message>
        <source>A mistake: after this %2 could force a win; %1 would have kept the win</source>
        <translation>Hata: bundan sonra %2 galibiyeti zorlayabilirdi; galibiyeti şu kare korurdu: %1</translation>
    </message>
    <message>
        <source>A mistake: after this %2 could force a win; %1 would have held the draw</source>
        <translation>Hata: bundan sonra %2 galibiyeti zorlayabilirdi; beraberliği şu kare korurdu: %1</translation>
    </message>
    <message>
        <source>Completed %1 and won</source>
        <translation>Çizgiyi tamamlayıp kazandı (%1)</translation>
    </message>
    <message>
        <source>Made two lines at once, %1 and %2: only one can be blocked</source>
        <translation>Aynı anda iki çizgi kurdu (%1 ve %2): yalnızca biri engellenebilir</translation>
    </message>
    <message>
        <source>Set up two lines at once: once %1 is blocked at %2, a mark at %3 makes two</source>
        <translation>Aynı anda iki çizgi hazırladı: %1 engellendiğinde (kare: %2), bir işaret iki çizgi kurar (kare: %3)</translation>
    </message>
    <message>
        <source>Kept the win</source>
        <translation>Galibiyeti korudu</translation>
    </message>
    <message>
        <source>Kept the draw: the only move that did</source>
        <translation>Beraberliği korudu: bunu yapabilen tek hamle</translation>
    </message>
    <message>
        <source>Kept the draw</source>
        <translation>Beraberliği korudu</translation>
    </message>
    <message>
        <source>The game was already lost</source>
        <translation>Oyun zaten kaybedilmişti</translation>
    </message>
    <message>
        <source>Result: a draw, the board full and no line complete</source>
        <translation>Sonuç: berabere; tahta doldu ve hiçbir çizgi tamamlanmadı</translation>
    </message>
    <message>
        <source>Result: you won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Sonuç: aynı anda iki çizgi kurduktan sonra (kare: %3) siz kazandınız (çizgi: %1, son kare: %2)</translation>
    </message>
    <message>
        <source>Result: you won, completing %1 at %2</source>
        <translation>Sonuç: siz kazandınız (çizgi: %1, son kare: %2)</translation>
    </message>
    <message>
        <source>Result: the computer won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Sonuç: aynı anda iki çizgi kurduktan sonra (kare: %3) bilgisayar kazandı (çizgi: %1, son kare: %2)</translation>
    </message>
    <message>
        <source>Result: the computer won, completing %1 at %2</source>
        <translation>Sonuç: bilgisayar kazandı (çizgi: %1, son kare: %2)</translation>
    </message>
    <message>
        <source>Result: %4 won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Sonuç: aynı anda iki çizgi kurduktan sonra (kare: %3) %4 kazandı (çizgi: %1, son kare: %2)</translation>
    </message>
    <message>
        <source>Result: %3 won, completing %1 at %2</source>
        <translation>Sonuç: %3 kazandı (çizgi: %1, son kare: %2)</translation>
    </message>
</context>
<context>
    <name>ReasoningWindow</name>
    <message>
        <source>Move %1: the computer played %2 in %3 at level %4, strategy: %5</source>
        <translation>%1. hamle: bilgisayar %2 koydu (kare: %3), düzey %4, strateji: %5</translation>
    </message>
    <message>
        <source>Move %1: you played %2 in %3</source>
        <translation>%1. hamle: siz %2 koydunuz (kare: %3)</translation>
    </message>
    <message>
        <source>Move %1: %2 played in %3</source>
        <translation>%1. hamle: %2 oynadı (kare: %3)</translation>
    </message>
    <message>
        <source>The game&apos;s first mistake</source>
        <translation>Oyunun ilk hatası</translation>
    </message>
    <message>
        <source>Computer&apos;s reasoning</source>
        <translation>Bilgisayarın akıl yürütmesi</translation>
    </message>
    <message>
        <source>On each small board: the cell played is framed, the cells the computer weighed are shaded, and a better cell is drawn dashed.</source>
        <translation>Her küçük tahtada oynanan kare çerçevelidir, bilgisayarın tarttığı kareler gölgelidir, daha iyi bir kare ise kesik çizgiyle gösterilir.</translation>
    </message>
    <message>
        <source>&amp;Show the log&apos;s lines</source>
        <translation>Günlük &amp;satırlarını göster</translation>
    </message>
    <message>
        <source>Each card with the lines the computer wrote to its log for that move</source>
        <translation>Her kart, bilgisayarın o hamlede günlüğüne yazdığı satırlarla</translation>
    </message>
    <message>
        <source>Moves of this game</source>
        <translation>Bu oyunun hamleleri</translation>
    </message>
    <message>
        <source>Human VS Human: the computer does not play</source>
        <translation>İki oyuncu: bilgisayar oynamıyor</translation>
    </message>
    <message>
        <source>Human VS CPU, the computer playing perfectly: Never lose</source>
        <translation>Bilgisayara karşı, bilgisayar kusursuz oynuyor: Asla kaybetme</translation>
    </message>
    <message>
        <source>Human VS CPU, the computer at level %1</source>
        <translation>Bilgisayara karşı, bilgisayarın düzeyi: %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1. The game&apos;s first mistake</source>
        <translation>%1. Oyunun ilk hatası</translation>
    </message>
    <message>
        <source>No moves yet in this game.</source>
        <translation>Bu oyunda henüz hamle yok.</translation>
    </message>
    <message>
        <source>No mistake so far: every move kept what the position held.</source>
        <translation>Şimdiye kadar hata yok: her hamle, konumun sunduğunu korudu.</translation>
    </message>
    <message>
        <source>The first mistake: move %1, %2 in %3.</source>
        <translation>İlk hata: %1. hamle, %2 (kare: %3).</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>%1 has won</source>
        <extracomment>The result, in large letters under the board; %1 is the mark &quot;X&quot; or &quot;O&quot;.</extracomment>
        <translation>%1 kazandı</translation>
    </message>
    <message>
        <source>Nobody has won</source>
        <translation>Kimse kazanmadı</translation>
    </message>
    <message>
        <source>%1 has won!</source>
        <extracomment>The result between two people, in large letters under the board; %1 is the mark &quot;X&quot; or &quot;O&quot;.</extracomment>
        <translation>%1 kazandı!</translation>
    </message>
    <message>
        <source>Nobody has won!</source>
        <translation>Kimse kazanmadı!</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>Against the computer</source>
        <translation>Bilgisayara karşı</translation>
    </message>
    <message>
        <source>Between two people</source>
        <translation>İki kişi arasında</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A row of the score as a screen reader reads it: %1 the row (&quot;Level 3, Hard&quot;), %2 its first count (&quot;you won 1&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Skor</translation>
    </message>
    <message>
        <source>You won</source>
        <translation>Siz kazandınız</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Berabere</translation>
    </message>
    <message>
        <source>The computer won</source>
        <translation>Bilgisayar kazandı</translation>
    </message>
    <message>
        <source>Never lose</source>
        <extracomment>The score&apos;s row of the games played while &quot;Never lose&quot; was on.</extracomment>
        <translation>Asla kaybetme</translation>
    </message>
    <message>
        <source>X won</source>
        <translation>X kazandı</translation>
    </message>
    <message>
        <source>O won</source>
        <translation>O kazandı</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Oyunlar</translation>
    </message>
    <message>
        <source>you won %1</source>
        <extracomment>A count of the score, read aloud: &quot;you won 1&quot;.</extracomment>
        <translation>siz %1 kez kazandınız</translation>
    </message>
    <message>
        <source>drawn %1</source>
        <extracomment>A count of the score, read aloud: &quot;drawn 0&quot;.</extracomment>
        <translation>%1 kez berabere</translation>
    </message>
    <message>
        <source>the computer won %1</source>
        <extracomment>A count of the score, read aloud: &quot;the computer won 0&quot;.</extracomment>
        <translation>bilgisayar %1 kez kazandı</translation>
    </message>
    <message>
        <source>X won %1</source>
        <extracomment>A count of the score, read aloud: &quot;X won 1&quot;.</extracomment>
        <translation>X %1 kez kazandı</translation>
    </message>
    <message>
        <source>O won %1</source>
        <extracomment>A count of the score, read aloud: &quot;O won 0&quot;.</extracomment>
        <translation>O %1 kez kazandı</translation>
    </message>
    <message>
        <source>&amp;Reset scores</source>
        <extracomment>The score dialog&apos;s button; &amp; marks its access letter.</extracomment>
        <translation>Skoru &amp;sıfırla</translation>
    </message>
    <message>
        <source>Reset scores</source>
        <translation>Skoru sıfırla</translation>
    </message>
    <message>
        <source>Set every count of the score back to 0? This cannot be undone.</source>
        <translation>Skordaki tüm sayılar 0&apos;a sıfırlansın mı? Bu işlem geri alınamaz.</translation>
    </message>
    <message>
        <source>The score is reset: every count is 0.</source>
        <translation>Skor sıfırlandı: tüm sayılar 0.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quoxel: the settings in %1 are not a regular file; the game starts as new and leaves it as it is</source>
        <translation>quoxel: ayar yolu %1 normal bir dosya değil; oyun sıfırdan başlıyor ve onu olduğu gibi bırakıyor</translation>
    </message>
    <message>
        <source>quoxel: the settings in %1 are larger than the game ever writes; the game starts as new and leaves them as they are</source>
        <translation>quoxel: %1 dosyasındaki ayarlar, oyunun yazabileceğinden büyük; oyun sıfırdan başlıyor ve dosyayı olduğu gibi bırakıyor</translation>
    </message>
    <message>
        <source>quoxel: cannot read the settings in %1; the game starts as new</source>
        <translation>quoxel: %1 dosyasındaki ayarlar okunamıyor; oyun sıfırdan başlıyor</translation>
    </message>
    <message>
        <source>quoxel: cannot keep the settings in %1 (%2); the change is not saved</source>
        <translation>quoxel: ayarlar %1 dosyasına kaydedilemiyor (%2); değişiklik kaydedilmedi</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>%1, row %2 column %3</source>
        <extracomment>A mark just written; %1 is &quot;X&quot; or &quot;O&quot;, %2 and %3 the cell&apos;s row and column.</extracomment>
        <translation>%1, %2. satır, %3. sütun</translation>
    </message>
    <message>
        <source>Computer: %1, row %2 column %3</source>
        <extracomment>The computer&apos;s reply; %1 is &quot;X&quot; or &quot;O&quot;, %2 and %3 the cell&apos;s row and column.</extracomment>
        <translation>Bilgisayar: %1, %2. satır, %3. sütun</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Berabere</translation>
    </message>
    <message>
        <source>The computer wins: %1</source>
        <translation>Bilgisayar kazandı: %1</translation>
    </message>
    <message>
        <source>You win: %1</source>
        <translation>Siz kazandınız: %1</translation>
    </message>
    <message>
        <source>%1 wins: %2</source>
        <translation>%1 kazandı: %2</translation>
    </message>
    <message>
        <source>%1 to play</source>
        <translation>Sıra: %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>boş</translation>
    </message>
    <message>
        <source>Row %1: %2, %3, %4</source>
        <translation>%1. satır: %2, %3, %4</translation>
    </message>
    <message>
        <source>Hint: %1. Played well from here, this wins</source>
        <extracomment>A hint where the side to move can force a win; %1 is the cell.</extracomment>
        <translation>İpucu: %1. Buradan iyi oynanırsa bu hamle kazanır</translation>
    </message>
    <message>
        <source>Hint: %1. The game is lost against best play; this holds out longest</source>
        <extracomment>A hint where best play by the other side wins whatever is played; %1 is the cell.</extracomment>
        <translation>İpucu: %1. En iyi oyuna karşı oyun kaybedilmiş durumda; en uzun bu hamle direnir</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>İpucu: %1</translation>
    </message>
    <message>
        <source>No hint: the game is over</source>
        <translation>İpucu yok: oyun bitti</translation>
    </message>
    <message>
        <source>No hint: the board is full</source>
        <translation>İpucu yok: tahta dolu</translation>
    </message>
    <message>
        <source>Nothing has been said yet</source>
        <translation>Henüz hiçbir şey söylenmedi</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Yeni oyun</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <extracomment>%1 is the marks taken back: &quot;X, row 2 column 2; O, row 1 column 1&quot;.</extracomment>
        <translation>Geri alındı: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <extracomment>%1 is the marks put back: &quot;X, row 2 column 2; O, row 1 column 1&quot;.</extracomment>
        <translation>Yinelendi: %1</translation>
    </message>
    <message>
        <source>%1: on</source>
        <extracomment>%1 is an option of the menu, just ticked: &quot;Never lose: on&quot;.</extracomment>
        <translation>%1: açık</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>%1 is an option of the menu, just unticked: &quot;Never lose: off&quot;.</extracomment>
        <translation>%1: kapalı</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>%1. satır, %2. sütun</translation>
    </message>
    <message>
        <source>diagonal from top left</source>
        <translation>sol üstten başlayan köşegen</translation>
    </message>
    <message>
        <source>diagonal from top right</source>
        <translation>sağ üstten başlayan köşegen</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>%1. satır</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>%1. sütun</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Your settings and score cannot be kept: %1. The game goes on, and tries again at each change.</source>
        <translation>Ayarlarınız ve skor kaydedilemiyor: %1. Oyun sürüyor ve her değişiklikte yeniden deniyor.</translation>
    </message>
    <message>
        <source>Your settings and score are kept again.</source>
        <translation>Ayarlarınız ve skor yeniden kaydediliyor.</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>Right-click or press the Menu key for the menu</source>
        <translation>Menü için sağ tıklayın ya da Menü tuşuna basın</translation>
    </message>
    <message>
        <source>Two people take turns at this window</source>
        <translation>İki kişi bu pencerede sırayla oynar</translation>
    </message>
    <message>
        <source>You play against the computer</source>
        <translation>Bilgisayara karşı oynarsınız</translation>
    </message>
    <message>
        <source>The computer makes the first move of every new game; a change starts a new game</source>
        <translation>Her yeni oyunun ilk hamlesini bilgisayar yapar; değiştirmek yeni bir oyun başlatır</translation>
    </message>
    <message>
        <source>Start a new game; Undo brings this one back</source>
        <translation>Yeni bir oyun başlat; “Geri al” bu oyunu geri getirir</translation>
    </message>
    <message>
        <source>The computer&apos;s reasoning in this game, line by line</source>
        <translation>Bu oyunda bilgisayarın akıl yürütmesi, satır satır</translation>
    </message>
    <message>
        <source>The mark the next move writes</source>
        <translation>Sonraki hamlenin yazacağı işaret</translation>
    </message>
    <message>
        <source>The level does not apply while &quot;Never lose&quot; is on: the computer plays perfectly</source>
        <translation>“Asla kaybetme” açıkken düzey geçerli değildir: bilgisayar kusursuz oynar</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Spiel</source>
        <extracomment>The title of the group of options beside the board (the English text is German for &quot;game&quot;).</extracomment>
        <translation>Oyun</translation>
    </message>
    <message>
        <source>Human VS Human</source>
        <extracomment>A radio button 121 pixels wide, its circle included.</extracomment>
        <translation>İki oyuncu</translation>
    </message>
    <message>
        <source>Human VS CPU</source>
        <extracomment>A radio button 97 pixels wide, its circle included.</extracomment>
        <translation>Bilgisayara karşı</translation>
    </message>
    <message>
        <source>CPU starts</source>
        <extracomment>A check box 89 pixels wide, its box included: the computer makes the first move of every game.</extracomment>
        <translation>Bilgisayar başlar</translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>Above the computer&apos;s level slider, 29 pixels wide.</extracomment>
        <translation>Düzey:</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>The button that starts a new game.</extracomment>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Next:</source>
        <extracomment>In large letters before the mark that is played next, 80 pixels wide: a short word.</extracomment>
        <translation>Sıra:</translation>
    </message>
</context>
</TS>
