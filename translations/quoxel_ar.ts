<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>Actions</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>اختصارات لوحة المفاتيح</translation>
    </message>
    <message>
        <source>About Quoxel</source>
        <translation>عن Quoxel</translation>
    </message>
    <message>
        <source>Noughts and crosses against a friend or the computer.</source>
        <translation>لعبة إكس أو ضد صديق أو ضد الحاسوب.</translation>
    </message>
    <message>
        <source>MIT licence. Copyright (c) 2026 The Quoxel developers.</source>
        <translation>رخصة MIT. حقوق النشر (c) 2026 مطورو Quoxel.</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;لعبة جديدة</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;تراجع</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>تل&amp;ميح</translation>
    </message>
    <message>
        <source>Read the &amp;board</source>
        <translation>ا&amp;قرأ اللوحة</translation>
    </message>
    <message>
        <source>Sa&amp;y that again</source>
        <translation>&amp;كرّر ما قيل</translation>
    </message>
    <message>
        <source>&amp;Computer&apos;s reasoning</source>
        <translation>تفكير ال&amp;حاسوب</translation>
    </message>
    <message>
        <source>Show the computer&apos;s &amp;last move</source>
        <translation>أظهر آخر &amp;نقلة للحاسوب</translation>
    </message>
    <message>
        <source>&amp;Pause before the computer replies</source>
        <translation>&amp;انتظر قليلًا قبل رد الحاسوب</translation>
    </message>
    <message>
        <source>Ne&amp;ver lose</source>
        <translation>لا خسارة أ&amp;بدًا</translation>
    </message>
    <message>
        <source>&amp;Score</source>
        <translation>&amp;جدول النتائج</translation>
    </message>
    <message>
        <source>Re&amp;member my settings</source>
        <translation>ت&amp;ذكّر إعداداتي</translation>
    </message>
    <message>
        <source>Ho&amp;w to play</source>
        <translation>&amp;طريقة اللعب</translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation>اخت&amp;صارات لوحة المفاتيح</translation>
    </message>
    <message>
        <source>&amp;About Quoxel</source>
        <translation>&amp;عن Quoxel</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>أن&amp;هِ</translation>
    </message>
    <message>
        <source>Open this window&apos;s menu</source>
        <translation>افتح قائمة هذه النافذة</translation>
    </message>
    <message>
        <source>R&amp;edo</source>
        <translation>&amp;أعد</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Widget style: Fusion, Windows, ...</source>
        <translation>نمط عناصر الواجهة: Fusion، Windows، …</translation>
    </message>
    <message>
        <source>A Qt style sheet for the window.</source>
        <translation>ورقة أنماط Qt للنافذة.</translation>
    </message>
    <message>
        <source>Print how many widgets were left at exit.</source>
        <translation>اطبع عند الخروج عدد عناصر الواجهة المتبقية.</translation>
    </message>
    <message>
        <source>Noughts and crosses against a friend or the computer.</source>
        <translation>لعبة إكس أو ضد صديق أو ضد الحاسوب.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>وسيط غير متوقع «%1».</translation>
    </message>
    <message>
        <source>quoxel: %1 Try &apos;quoxel --help&apos;.</source>
        <translation>quoxel: %1 جرّب «quoxel --help».</translation>
    </message>
    <message>
        <source>the platform %1 with no display (DISPLAY is not set)</source>
        <extracomment>A platform tried, put after &quot;with&quot; in &quot;quoxel: cannot open a window with %1&quot;.</extracomment>
        <translation>المنصة %1 دون شاشة (المتغير DISPLAY غير مضبوط)</translation>
    </message>
    <message>
        <source>the platform %1 on the display %2</source>
        <extracomment>A platform tried, %2 the display&apos;s name (&quot;:0&quot;, &quot;wayland-0&quot;).</extracomment>
        <translation>المنصة %1 على الشاشة %2</translation>
    </message>
    <message>
        <source>the platform %1</source>
        <translation>المنصة %1</translation>
    </message>
    <message>
        <source>%1, nor with %2</source>
        <extracomment>Two or more platforms tried: %1 those before (itself this text where three were tried), %2 the next one.</extracomment>
        <translation>%1، ولا باستخدام %2</translation>
    </message>
    <message>
        <source>quoxel: cannot open a window with %1</source>
        <translation>quoxel: تعذّر فتح نافذة باستخدام %1</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a scale factor from 0.1 to 10; ignored</source>
        <translation>quoxel: القيمة %1=%2 ليست معامل تحجيم بين 0.1 و10؛ تم تجاهلها</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a list of scale factors from 0.1 to 10; ignored</source>
        <translation>quoxel: القيمة %1=%2 ليست قائمة معاملات تحجيم بين 0.1 و10؛ تم تجاهلها</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a DPI from 10 to 960; ignored</source>
        <translation>quoxel: القيمة %1=%2 ليست قيمة DPI بين 10 و960؛ تم تجاهلها</translation>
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
        <translation>اللعبة</translation>
    </message>
    <message>
        <source>Two sides write X and O on the board in turn. The first to fill a row, a column or a diagonal with its mark wins; a full board without such a line is a draw, &quot;Nobody has won&quot;.</source>
        <translation>يكتب طرفان X وO على اللوحة بالتناوب. يفوز أول من يملأ صفًا أو عمودًا أو قطرًا بعلامته؛ وإذا امتلأت اللوحة دون خط كهذا فهو تعادل: «لم يفز أحد».</translation>
    </message>
    <message>
        <source>Click a free cell, or press its digit (1 to 9 in reading order, the keypad as it is laid out), to write the mark shown after &quot;Next:&quot;. A taken cell, or a click once the game is over, is answered by a message and changes nothing.</source>
        <translation>انقر على خانة فارغة، أو اضغط رقمها (من 1 إلى 9 صفًا صفًا بدءًا من أعلى اليسار، وفي لوحة المفاتيح الرقمية حسب ترتيب مفاتيحها)، لتكتب العلامة الظاهرة بعد «الدور:». النقر على خانة مشغولة، أو النقر بعد انتهاء اللعبة، يُجاب عنه برسالة ولا يغيّر شيئًا.</translation>
    </message>
    <message>
        <source>Against the computer or a friend</source>
        <translation>ضد الحاسوب أو ضد صديق</translation>
    </message>
    <message>
        <source>&quot;Human VS CPU&quot;, the mode at start: you play against the computer, which answers each of your moves at once. &quot;Human VS Human&quot;: two people take turns at this window. The mode can change in the middle of a game; the board stays.</source>
        <translation>«لاعب ضد الحاسوب»، وهو الوضع عند البدء: تلعب ضد الحاسوب، فيردّ على كل نقلة من نقلاتك فورًا. «لاعب ضد لاعب»: يتناوب شخصان على اللعب في هذه النافذة. يمكن تغيير الوضع في منتصف اللعبة؛ وتبقى اللوحة كما هي.</translation>
    </message>
    <message>
        <source>The levels</source>
        <translation>المستويات</translation>
    </message>
    <message>
        <source>The slider sets how the computer plays, from &quot;Easy&quot; (level 0) to &quot;Hard&quot; (level 3, the level at start):</source>
        <translation>يحدد المنزلق طريقة لعب الحاسوب، من «سهل» (المستوى 0) إلى «صعب» (المستوى 3، وهو المستوى عند البدء):</translation>
    </message>
    <message>
        <source>Who starts, and with which mark</source>
        <translation>من يبدأ، وبأي علامة</translation>
    </message>
    <message>
        <source>&quot;Reset&quot;, or %1, starts a new game. It opens with the mark the last game ended on, so the next game may start with O rather than X: the mark after &quot;Next:&quot; is the one the first move writes.</source>
        <translation>«ابدأ من جديد»، أو %1، يبدأ لعبة جديدة. وتبدأ بالعلامة التي انتهت عندها اللعبة السابقة، لذا قد تبدأ اللعبة التالية بالعلامة O بدلًا من X: العلامة الظاهرة بعد «الدور:» هي التي تكتبها النقلة الأولى.</translation>
    </message>
    <message>
        <source>When &quot;CPU starts&quot; is ticked, the computer makes the first move of every new game. Ticking or unticking it starts a new game.</source>
        <translation>عند تحديد «يبدأ الحاسوب» يلعب الحاسوب النقلة الأولى في كل لعبة جديدة. وتحديده أو إلغاء تحديده يبدأ لعبة جديدة.</translation>
    </message>
    <message>
        <source>The log and the computer&apos;s reasoning</source>
        <translation>السجل وتفكير الحاسوب</translation>
    </message>
    <message>
        <source>The box at the bottom is the computer&apos;s log: as it moves, it lists the strategies it tries, drops or plays, in its own words, and a last line &quot;Anylse:&quot; or &quot;Analyse:&quot; with the board read as a number.</source>
        <translation>المربع في الأسفل هو سجل الحاسوب: في أثناء لعبه يسرد بكلماته الخاصة الاستراتيجيات التي يجربها أو يتركها أو يلعبها، ثم سطرًا أخيرًا «تحليل:» فيه اللوحة مقروءة كعدد.</translation>
    </message>
    <message>
        <source>The log names a cell by two digits, its row and then its column: &quot;13&quot; is row 1, column 3. Its defence lines check the rows as &quot;Strategy 1&quot; to &quot;Strategy 3&quot; and the columns as &quot;Row 1&quot; to &quot;Row 3&quot;, so &quot;Leak in Row2 found&quot; may mean row 2 or column 2; the reasoning window says which, in plain words.</source>
        <translation>يسمّي السجل الخانة برقمين، صفها ثم عمودها: «13» هي الصف 1، العمود 3. وأسطر الدفاع فيه تفحص الصفوف باسم «الاستراتيجية 1» إلى «الاستراتيجية 3» والأعمدة باسم «الصف 1» إلى «الصف 3»، لذا قد تعني «وُجدت ثغرة في الصف 2» الصف 2 أو العمود 2؛ ونافذة «تفكير الحاسوب» تقول أيهما بكلام واضح.</translation>
    </message>
    <message>
        <source>&quot;Computer&apos;s reasoning&quot; (%1) tells the game in a window of its own, move by move: the level and the strategy of each of the computer&apos;s marks, the cells it weighed, and whether each move, yours too, kept the win or the draw, with the idea behind it: a win missed, a threat not blocked, two lines at once made or allowed, the only move that held the draw. Its last card tells how the game ended.</source>
        <translation>«تفكير الحاسوب» (%1) يروي اللعبة نقلةً نقلةً في نافذة خاصة: مستوى كل علامة من علامات الحاسوب واستراتيجيتها، والخانات التي وازن بينها، وهل حافظت كل نقلة، ونقلاتك أيضًا، على الفوز أو التعادل، مع الفكرة من ورائها: فوز ضائع، أو تهديد لم يُسَدّ، أو خطان معًا صُنعا أو سُمح بهما، أو النقلة الوحيدة التي حفظت التعادل. وتخبر بطاقته الأخيرة كيف انتهت اللعبة.</translation>
    </message>
    <message>
        <source>Help while you play</source>
        <translation>مساعدة في أثناء اللعب</translation>
    </message>
    <message>
        <source>%1 gives a hint: the focus moves to the best cell for the side to move, which is ringed until the next move, and a note at the cell names it, with what best play holds from there when it is a win or a loss.</source>
        <translation>يعطي %1 تلميحًا: ينتقل التركيز إلى أفضل خانة للطرف الذي عليه الدور، وتبقى محاطة بإطار حتى النقلة التالية، وتسمّيها ملاحظة بجانبها، وتذكر ما يؤول إليه اللعب الأمثل من هناك إن كان فوزًا أو خسارة.</translation>
    </message>
    <message>
        <source>%1 undoes: against the computer your move and its reply, between people one mark; after a new game it brings the last game back whole. %2 redoes.</source>
        <translation>للتراجع %1: يتراجع ضد الحاسوب عن نقلتك وعن ردّه عليها، وبين شخصين عن علامة واحدة؛ وبعد بدء لعبة جديدة يعيد اللعبة السابقة كاملة. أما %2 فللإعادة.</translation>
    </message>
    <message>
        <source>&quot;Score&quot; (%1) shows the wins, draws and losses against the computer at each level, and the games between two people.</source>
        <translation>«جدول النتائج» (%1) يعرض مرات الفوز والتعادل والخسارة ضد الحاسوب في كل مستوى، والألعاب بين شخصين.</translation>
    </message>
    <message>
        <source>&quot;Never lose&quot;, in the menu, has the computer play perfectly, so that it never loses: a partner to learn against. The level slider is set aside while it is on, and its games count in a row of their own in the score.</source>
        <translation>«لا خسارة أبدًا» في القائمة يجعل الحاسوب يلعب لعبًا مثاليًا فلا يخسر أبدًا: خصم تتعلم باللعب ضده. ويُهمَل منزلق المستوى ما دام الخيار مفعّلًا، وتُحسب ألعابه في صف خاص بها في جدول النتائج.</translation>
    </message>
    <message>
        <source>%1 reads the whole board row by row, and %2 says the last announcement again, to a screen reader and as a note over the board.</source>
        <translation>يقرأ %1 اللوحة كلها صفًا صفًا، ويكرر %2 الإعلان الأخير، لقارئ الشاشة وفي ملاحظة فوق اللوحة.</translation>
    </message>
    <message>
        <source>The menu</source>
        <translation>القائمة</translation>
    </message>
    <message>
        <source>Right-click anywhere in the window but the log, or press the Menu key or %1, for the window&apos;s menu: a new game, undo and redo, the hint, the computer&apos;s reasoning, the options, the score, this help and the list of keys.</source>
        <translation>انقر بالزر الأيمن في أي مكان من النافذة عدا السجل، أو اضغط مفتاح القائمة أو %1، لتفتح قائمة النافذة: لعبة جديدة، والتراجع والإعادة، والتلميح، وتفكير الحاسوب، والخيارات، وجدول النتائج، وهذه المساعدة، وقائمة المفاتيح.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;: %2</source>
        <extracomment>A line of How to play&apos;s list of keys: %1 the keys, %2 what they do.</extracomment>
        <translation>‏&lt;b&gt;%1&lt;/b&gt;: %2</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>المفاتيح</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>طريقة اللعب</translation>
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
        <translation>العب الخانة ذات هذا الرقم، عدًّا صفًا صفًا من أعلى اليسار</translation>
    </message>
    <message>
        <source>Keypad 1 … 9</source>
        <translation>لوحة المفاتيح الرقمية 1 … 9</translation>
    </message>
    <message>
        <source>Play the cell in the keypad&apos;s layout (7 8 9 on top)</source>
        <translation>العب الخانة حسب ترتيب لوحة المفاتيح الرقمية (‎7 8 9 في الأعلى)</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>مفاتيح الأسهم</translation>
    </message>
    <message>
        <source>Move between the cells</source>
        <translation>تنقّل بين الخانات</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>المسافة</translation>
    </message>
    <message>
        <source>Play the cell that has the focus</source>
        <translation>العب الخانة التي عليها التركيز</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Move through the controls</source>
        <translation>تنقّل بين عناصر التحكم</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Easy</source>
        <extracomment>Above the level slider&apos;s low end, 23 pixels wide: a word of at most five or six letters. It also names level 0, &quot;Level 0, Easy&quot;.</extracomment>
        <translation>سهل</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>Above the level slider&apos;s high end, 23 pixels wide: a word of at most five or six letters. It also names level 3, &quot;Level 3, Hard&quot;.</extracomment>
        <translation>صعب</translation>
    </message>
    <message>
        <source>Level %1, %2</source>
        <extracomment>A level at an end of the slider: %1 its number, %2 the word at that end (&quot;Easy&quot;, &quot;Hard&quot;).</extracomment>
        <translation>المستوى %1، %2</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>المستوى %1</translation>
    </message>
    <message>
        <source>takes the centre, then plays along rows and columns; stronger than level 1, weaker than levels 2 and 3</source>
        <translation>يأخذ المركز، ثم يلعب على امتداد الصفوف والأعمدة؛ أقوى من المستوى 1، وأضعف من المستويين 2 و3</translation>
    </message>
    <message>
        <source>takes the first free cell, reading from the top left; the weakest level</source>
        <translation>يأخذ أول خانة فارغة، بدءًا من أعلى اليسار؛ أضعف المستويات</translation>
    </message>
    <message>
        <source>blocks your lines, and takes a corner when it holds the centre; stronger than levels 0 and 1</source>
        <translation>يسدّ خطوطك، ويأخذ زاوية حين يكون المركز له؛ أقوى من المستويين 0 و1</translation>
    </message>
    <message>
        <source>completes its own lines, then blocks yours; the strongest level</source>
        <translation>يكمل خطوطه، ثم يسدّ خطوطك؛ أقوى المستويات</translation>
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
        <translation>تحليل: %1</translation>
    </message>
    <message>
        <source>Anylse: %1</source>
        <extracomment>The computer&apos;s log; %1 is the board read as one number.</extracomment>
        <translation>تحليل: %1</translation>
    </message>
    <message>
        <source>Building Field...</source>
        <translation>جارٍ بناء اللوحة…</translation>
    </message>
    <message>
        <source>Perfect play</source>
        <extracomment>A line of the computer&apos;s log while &quot;Never lose&quot; is on, in place of its strategies&apos; lines.</extracomment>
        <translation>لعب مثالي</translation>
    </message>
    <message>
        <source>Low Lewel Choice: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>اختيار المستوى المنخفض: %1-%2</translation>
    </message>
    <message>
        <source>Check &quot;Nonsenese&quot; stragety: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>فحص استراتيجية «العبث»: %1-%2</translation>
    </message>
    <message>
        <source>~ Starting Specialstragety ~</source>
        <translation>~ بدء الاستراتيجية الخاصة ~</translation>
    </message>
    <message>
        <source>Specialstragety playable in %1 %2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>الاستراتيجية الخاصة ممكنة في %1 %2</translation>
    </message>
    <message>
        <source>Specialstragety playable in%1 3</source>
        <extracomment>%1 is the row of a cell in the third column.</extracomment>
        <translation>الاستراتيجية الخاصة ممكنة في %1 3</translation>
    </message>
    <message>
        <source>~ Starting defence~</source>
        <translation>~ بدء الدفاع ~</translation>
    </message>
    <message>
        <source>Checking Strategy %1 for leaks</source>
        <extracomment>%1 is a row of the board, which the log calls a strategy.</extracomment>
        <translation>فحص الاستراتيجية %1 بحثًا عن ثغرات</translation>
    </message>
    <message>
        <source>Checking Row %1 for leaks</source>
        <extracomment>%1 is a column of the board, which the log calls a row.</extracomment>
        <translation>فحص الصف %1 بحثًا عن ثغرات</translation>
    </message>
    <message>
        <source>Leak in Row%1 found</source>
        <extracomment>%1 is the row or the column that was checked.</extracomment>
        <translation>وُجدت ثغرة في الصف %1</translation>
    </message>
    <message>
        <source>Checking Strategy 11-22-33 for leaks</source>
        <translation>فحص الاستراتيجية 11-22-33 بحثًا عن ثغرات</translation>
    </message>
    <message>
        <source>Leak in Stragety 11-22-33 found!</source>
        <translation>وُجدت ثغرة في الاستراتيجية 11-22-33!</translation>
    </message>
    <message>
        <source>Checking Strategy 13-22-33 for leaks</source>
        <translation>فحص الاستراتيجية 13-22-33 بحثًا عن ثغرات</translation>
    </message>
    <message>
        <source>Possibility to defend in: %1</source>
        <extracomment>%1 is the free cell&apos;s place in its row or column.</extracomment>
        <translation>إمكانية الدفاع في: %1</translation>
    </message>
    <message>
        <source>Possibility to defend in: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>إمكانية الدفاع في: %1-%2</translation>
    </message>
    <message>
        <source>~ No need of defence ~</source>
        <translation>~ لا حاجة إلى الدفاع ~</translation>
    </message>
    <message>
        <source>~ Starting Cross strageties ~</source>
        <translation>~ بدء استراتيجيات «التقاطع» ~</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 13-22-31 inizialised:</source>
        <translation>تمت تهيئة استراتيجية «التقاطع» 13-22-31:</translation>
    </message>
    <message>
        <source>Playing Stragety 13-22-31</source>
        <translation>تنفيذ الاستراتيجية 13-22-31</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 13-22-31 canceled!</source>
        <translation>أُلغيت استراتيجية «التقاطع» 13-22-31!</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 31-13-13 inizialised:</source>
        <translation>تمت تهيئة استراتيجية «التقاطع» 31-13-13:</translation>
    </message>
    <message>
        <source>Playing Stragety 31-13-13</source>
        <translation>تنفيذ الاستراتيجية 31-13-13</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 31-13-13 canceled</source>
        <translation>أُلغيت استراتيجية «التقاطع» 31-13-13</translation>
    </message>
    <message>
        <source>Stragety 33-11-11 inizialised:</source>
        <translation>تمت تهيئة الاستراتيجية 33-11-11:</translation>
    </message>
    <message>
        <source>Playing Stragety 11-22-33</source>
        <translation>تنفيذ الاستراتيجية 11-22-33</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 33-11-11 canceled</source>
        <translation>أُلغيت استراتيجية «التقاطع» 33-11-11</translation>
    </message>
    <message>
        <source>Stragety 11-33-33 inizialised:</source>
        <translation>تمت تهيئة الاستراتيجية 11-33-33:</translation>
    </message>
    <message>
        <source>Playing Stragety 11-33-33</source>
        <translation>تنفيذ الاستراتيجية 11-33-33</translation>
    </message>
    <message>
        <source>~ Cross-Stragety failed! ~</source>
        <translation>~ فشلت استراتيجية «التقاطع»! ~</translation>
    </message>
    <message>
        <source>~ Starting stragety &quot;Horizontal&quot; ~</source>
        <translation>~ بدء الاستراتيجية «الأفقية» ~</translation>
    </message>
    <message>
        <source>Playing stragety &quot;Horizontal&quot; in %1</source>
        <extracomment>%1 is a row of the board.</extracomment>
        <translation>تنفيذ الاستراتيجية «الأفقية» في %1</translation>
    </message>
    <message>
        <source>~ Stragety &quot;Horizontal&quot; failed ~</source>
        <translation>~ فشلت الاستراتيجية «الأفقية» ~</translation>
    </message>
    <message>
        <source>~ Begin stragety &quot;Vertical&quot; ~</source>
        <translation>~ بدء الاستراتيجية «العمودية» ~</translation>
    </message>
    <message>
        <source>Playing Stragety &quot;Vertical&quot; in %1</source>
        <extracomment>%1 is a column of the board.</extracomment>
        <translation>تنفيذ الاستراتيجية «العمودية» في %1</translation>
    </message>
    <message>
        <source>~ Strategy &quot;Vertical&quot; failed ~</source>
        <translation>~ فشلت الاستراتيجية «العمودية» ~</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Fild is already occupied!</source>
        <extracomment>A click on a cell that already holds a mark.</extracomment>
        <translation>الخانة مشغولة بالفعل!</translation>
    </message>
    <message>
        <source>The game has ended!</source>
        <extracomment>A click on the board after the game has ended.</extracomment>
        <translation>انتهت اللعبة!</translation>
    </message>
    <message>
        <source>A new game will be started!</source>
        <translation>ستبدأ لعبة جديدة!</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>Board</source>
        <translation>اللوحة</translation>
    </message>
    <message>
        <source>Computer&apos;s log</source>
        <translation>سجل الحاسوب</translation>
    </message>
    <message>
        <source>Computer&apos;s log, up and down</source>
        <translation>سجل الحاسوب، للأعلى وللأسفل</translation>
    </message>
    <message>
        <source>Computer&apos;s log, left and right</source>
        <translation>سجل الحاسوب، يسارًا ويمينًا</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a free cell holds.</extracomment>
        <translation>فارغة</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell of the board; %3 is its mark or &quot;empty&quot;.</extracomment>
        <translation>الصف %1، العمود %2: %3</translation>
    </message>
    <message>
        <source>placed by the computer</source>
        <translation>وضعها الحاسوب</translation>
    </message>
    <message>
        <source>Winning line, %1</source>
        <translation>الخط الفائز، %1</translation>
    </message>
    <message>
        <source>Winning line</source>
        <translation>الخط الفائز</translation>
    </message>
    <message>
        <source>No result yet</source>
        <translation>لا نتيجة بعد</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <translation>النتيجة: %1</translation>
    </message>
    <message>
        <source>Next mark: %1</source>
        <translation>العلامة التالية: %1</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;LTR&quot; in a language written from left to right, &quot;RTL&quot; in one written from right to left (Arabic, Hebrew, Persian): the window, its menu and dialogs are then mirrored.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>Reasoning</name>
    <message>
        <source>Completed its own line: row %1</source>
        <translation>أكمل خطه: الصف %1</translation>
    </message>
    <message>
        <source>Completed its own line: column %1</source>
        <translation>أكمل خطه: العمود %1</translation>
    </message>
    <message>
        <source>Completed a line at %1 and won</source>
        <translation>أكمل خطًا في %1 وفاز</translation>
    </message>
    <message>
        <source>Blocked your line in row %1 at column %2</source>
        <translation>سدّ خطك في الصف %1 عند العمود %2</translation>
    </message>
    <message>
        <source>Blocked your line in column %1 at row %2</source>
        <translation>سدّ خطك في العمود %1 عند الصف %2</translation>
    </message>
    <message>
        <source>Blocked your line on the diagonal from top left at %1</source>
        <translation>سدّ خطك على القطر من أعلى اليسار في %1</translation>
    </message>
    <message>
        <source>Blocked your line on the diagonal from top right at %1</source>
        <translation>سدّ خطك على القطر من أعلى اليمين في %1</translation>
    </message>
    <message>
        <source>Took the corner at %1: its opposite corner was free</source>
        <translation>أخذ الزاوية في %1: كانت الزاوية المقابلة فارغة</translation>
    </message>
    <message>
        <source>Took the corner at %1</source>
        <translation>أخذ الزاوية في %1</translation>
    </message>
    <message>
        <source>Took the corner at %1: it already held the opposite corner, at %2</source>
        <translation>أخذ الزاوية في %1: كانت الزاوية المقابلة له أصلًا، في %2</translation>
    </message>
    <message>
        <source>Started on row %1, which was empty: %2</source>
        <translation>بدأ في الصف %1، وكان فارغًا: %2</translation>
    </message>
    <message>
        <source>Built on its own mark in column %1: %2</source>
        <translation>بنى على علامته في العمود %1: %2</translation>
    </message>
    <message>
        <source>Built on its own mark in row %1: %2</source>
        <translation>بنى على علامته في الصف %1: %2</translation>
    </message>
    <message>
        <source>Perfect play: won at %1</source>
        <translation>لعب مثالي: فاز في %1</translation>
    </message>
    <message>
        <source>Perfect play: kept the win</source>
        <translation>لعب مثالي: حافظ على الفوز</translation>
    </message>
    <message>
        <source>Perfect play: held out as long as it could</source>
        <translation>لعب مثالي: صمد أطول ما أمكن</translation>
    </message>
    <message>
        <source>Perfect play: kept the draw</source>
        <translation>لعب مثالي: حافظ على التعادل</translation>
    </message>
    <message>
        <source>The board was full: it placed nothing</source>
        <translation>كانت اللوحة ممتلئة: لم يضع شيئًا</translation>
    </message>
    <message>
        <source>At level 1 it takes the first free cell: %1</source>
        <translation>في المستوى 1 يأخذ أول خانة فارغة: %1</translation>
    </message>
    <message>
        <source>Took the centre: it was free</source>
        <translation>أخذ المركز: كان فارغًا</translation>
    </message>
    <message>
        <source>Took the first free cell, %1: nothing else applied</source>
        <translation>أخذ أول خانة فارغة، %1: لم ينطبق شيء آخر</translation>
    </message>
    <message>
        <source>first free cell</source>
        <translation>أول خانة فارغة</translation>
    </message>
    <message>
        <source>completion</source>
        <translation>الإكمال</translation>
    </message>
    <message>
        <source>defence</source>
        <translation>الدفاع</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>المركز</translation>
    </message>
    <message>
        <source>cross</source>
        <translation>التقاطع</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>الأفقية</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>العمودية</translation>
    </message>
    <message>
        <source>last resort</source>
        <translation>الملاذ الأخير</translation>
    </message>
    <message>
        <source>perfect play</source>
        <translation>اللعب المثالي</translation>
    </message>
    <message>
        <source>none</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>A mistake: you could have won at once at %1, completing %2</source>
        <translation>خطأ: كان بإمكانك الفوز فورًا في %1 بإكمال %2</translation>
    </message>
    <message>
        <source>A mistake: it could have won at once at %1, completing %2</source>
        <translation>خطأ: كان بإمكانه الفوز فورًا في %1 بإكمال %2</translation>
    </message>
    <message>
        <source>A mistake: %3 could have won at once at %1, completing %2</source>
        <translation>خطأ: كان بإمكان %3 الفوز فورًا في %1 بإكمال %2</translation>
    </message>
    <message>
        <source>A mistake: the computer threatened %1, and only %2 stopped it</source>
        <translation>خطأ: هدّد الحاسوب بإكمال %1، ولم يكن يمنعه إلا اللعب في %2</translation>
    </message>
    <message>
        <source>A mistake: you threatened %1, and only %2 stopped it</source>
        <translation>خطأ: هددت بإكمال %1، ولم يكن يمنعك إلا اللعب في %2</translation>
    </message>
    <message>
        <source>A mistake: %3 threatened %1, and only %2 stopped it</source>
        <translation>خطأ: هدّد %3 بإكمال %1، ولم يكن يمنعه إلا اللعب في %2</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>خطأ: بعد هذه النقلة صار بإمكان الحاسوب أن يصنع خطين معًا في %1: %2 و%3، ولا يمكن سدّ إلا واحد منهما</translation>
    </message>
    <message>
        <source>A mistake: after this you could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>خطأ: بعد هذه النقلة صار بإمكانك أن تصنع خطين معًا في %1: %2 و%3، ولا يمكن سدّ إلا واحد منهما</translation>
    </message>
    <message>
        <source>A mistake: after this %4 could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>خطأ: بعد هذه النقلة صار بإمكان %4 أن يصنع خطين معًا في %1: %2 و%3، ولا يمكن سدّ إلا واحد منهما</translation>
    </message>
    <message>
        <source>A mistake: after this the game can only be drawn; %1 would have kept the win</source>
        <translation>خطأ: بعد هذه النقلة لم يعد ممكنًا إلا التعادل؛ كان اللعب في %1 سيحافظ على الفوز</translation>
    </message>
    <message>
        <source>A mistake: after this you could force a win; %1 would have kept the win</source>
        <translation>خطأ: بعد هذه النقلة صار بإمكانك فرض الفوز؛ كان اللعب في %1 سيحافظ على الفوز</translation>
    </message>
    <message>
        <source>A mistake: after this you could force a win; %1 would have held the draw</source>
        <translation>خطأ: بعد هذه النقلة صار بإمكانك فرض الفوز؛ كان اللعب في %1 سيحفظ التعادل</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could force a win; %1 would have kept the win</source>
        <translation>خطأ: بعد هذه النقلة صار بإمكان الحاسوب فرض الفوز؛ كان اللعب في %1 سيحافظ على الفوز</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could force a win; %1 would have held the draw</source>
        <translation>خطأ: بعد هذه النقلة صار بإمكان الحاسوب فرض الفوز؛ كان اللعب في %1 سيحفظ التعادل</translation>
    </message>
    <message>
        <source>A mistake: after this %2 could force a win; %1 would have kept the win</source>
        <translation>خطأ: بعد هذه النقلة صار بإمكان %2 فرض الفوز؛ كان اللعب في %1 سيحافظ على الفوز</translation>
    </message>
    <message>
        <source>A mistake: after this %2 could force a win; %1 would have held the draw</source>
        <translation>خطأ: بعد هذه النقلة صار بإمكان %2 فرض الفوز؛ كان اللعب في %1 سيحفظ التعادل</translation>
    </message>
    <message>
        <source>Completed %1 and won</source>
        <translation>أكمل %1 وفاز</translation>
    </message>
    <message>
        <source>Made two lines at once, %1 and %2: only one can be blocked</source>
        <translation>صنع خطين معًا، %1 و%2: لا يمكن سدّ إلا واحد منهما</translation>
    </message>
    <message>
        <source>Set up two lines at once: once %1 is blocked at %2, a mark at %3 makes two</source>
        <translation>هيّأ خطين معًا: بعد سدّ %1 في %2، تصنع علامة في %3 خطين</translation>
    </message>
    <message>
        <source>Kept the win</source>
        <translation>حافظت على الفوز</translation>
    </message>
    <message>
        <source>Kept the draw: the only move that did</source>
        <translation>حافظت على التعادل: النقلة الوحيدة التي فعلت ذلك</translation>
    </message>
    <message>
        <source>Kept the draw</source>
        <translation>حافظت على التعادل</translation>
    </message>
    <message>
        <source>The game was already lost</source>
        <translation>كانت اللعبة خاسرة أصلًا</translation>
    </message>
    <message>
        <source>Result: a draw, the board full and no line complete</source>
        <translation>النتيجة: تعادل؛ اللوحة ممتلئة ولا خط مكتمل</translation>
    </message>
    <message>
        <source>Result: you won, completing %1 at %2, after two lines at once at %3</source>
        <translation>النتيجة: فزت بإكمال %1 في %2، بعد خطين معًا في %3</translation>
    </message>
    <message>
        <source>Result: you won, completing %1 at %2</source>
        <translation>النتيجة: فزت بإكمال %1 في %2</translation>
    </message>
    <message>
        <source>Result: the computer won, completing %1 at %2, after two lines at once at %3</source>
        <translation>النتيجة: فاز الحاسوب بإكمال %1 في %2، بعد خطين معًا في %3</translation>
    </message>
    <message>
        <source>Result: the computer won, completing %1 at %2</source>
        <translation>النتيجة: فاز الحاسوب بإكمال %1 في %2</translation>
    </message>
    <message>
        <source>Result: %4 won, completing %1 at %2, after two lines at once at %3</source>
        <translation>النتيجة: فاز %4 بإكمال %1 في %2، بعد خطين معًا في %3</translation>
    </message>
    <message>
        <source>Result: %3 won, completing %1 at %2</source>
        <translation>النتيجة: فاز %3 بإكمال %1 في %2</translation>
    </message>
</context>
<context>
    <name>ReasoningWindow</name>
    <message>
        <source>Move %1: the computer played %2 in %3 at level %4, strategy: %5</source>
        <translation>النقلة %1: لعب الحاسوب %2 في %3، المستوى %4، الاستراتيجية: %5</translation>
    </message>
    <message>
        <source>Move %1: you played %2 in %3</source>
        <translation>النقلة %1: لعبت %2 في %3</translation>
    </message>
    <message>
        <source>Move %1: %2 played in %3</source>
        <translation>النقلة %1: لعب %2 في %3</translation>
    </message>
    <message>
        <source>The game&apos;s first mistake</source>
        <translation>أول خطأ في اللعبة</translation>
    </message>
    <message>
        <source>Computer&apos;s reasoning</source>
        <translation>تفكير الحاسوب</translation>
    </message>
    <message>
        <source>On each small board: the cell played is framed, the cells the computer weighed are shaded, and a better cell is drawn dashed.</source>
        <translation>في كل لوحة صغيرة: الخانة التي لُعبت مؤطَّرة، والخانات التي وازن بينها الحاسوب مظلَّلة، والخانة الأفضل مرسومة بخط متقطع.</translation>
    </message>
    <message>
        <source>&amp;Show the log&apos;s lines</source>
        <translation>&amp;أظهر أسطر السجل</translation>
    </message>
    <message>
        <source>Each card with the lines the computer wrote to its log for that move</source>
        <translation>كل بطاقة مع الأسطر التي كتبها الحاسوب في سجله لتلك النقلة</translation>
    </message>
    <message>
        <source>Moves of this game</source>
        <translation>نقلات هذه اللعبة</translation>
    </message>
    <message>
        <source>Human VS Human: the computer does not play</source>
        <translation>وضع «لاعب ضد لاعب»: الحاسوب لا يلعب</translation>
    </message>
    <message>
        <source>Human VS CPU, the computer playing perfectly: Never lose</source>
        <translation>وضع «لاعب ضد الحاسوب»: الحاسوب يلعب لعبًا مثاليًا، «لا خسارة أبدًا»</translation>
    </message>
    <message>
        <source>Human VS CPU, the computer at level %1</source>
        <translation>وضع «لاعب ضد الحاسوب»: الحاسوب في المستوى %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1. The game&apos;s first mistake</source>
        <translation>%1. أول خطأ في اللعبة</translation>
    </message>
    <message>
        <source>No moves yet in this game.</source>
        <translation>لا نقلات في هذه اللعبة بعد.</translation>
    </message>
    <message>
        <source>No mistake so far: every move kept what the position held.</source>
        <translation>لا خطأ حتى الآن: حافظت كل نقلة على ما كان الوضع يتيحه.</translation>
    </message>
    <message>
        <source>The first mistake: move %1, %2 in %3.</source>
        <translation>أول خطأ: النقلة %1، %2 في %3.</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>%1 has won</source>
        <extracomment>The result, in large letters under the board; %1 is the mark &quot;X&quot; or &quot;O&quot;.</extracomment>
        <translation>فاز %1</translation>
    </message>
    <message>
        <source>Nobody has won</source>
        <translation>لم يفز أحد</translation>
    </message>
    <message>
        <source>%1 has won!</source>
        <extracomment>The result between two people, in large letters under the board; %1 is the mark &quot;X&quot; or &quot;O&quot;.</extracomment>
        <translation>فاز %1!</translation>
    </message>
    <message>
        <source>Nobody has won!</source>
        <translation>لم يفز أحد!</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>Against the computer</source>
        <translation>ضد الحاسوب</translation>
    </message>
    <message>
        <source>Between two people</source>
        <translation>بين شخصين</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A row of the score as a screen reader reads it: %1 the row (&quot;Level 3, Hard&quot;), %2 its first count (&quot;you won 1&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>جدول النتائج</translation>
    </message>
    <message>
        <source>You won</source>
        <translation>فزت</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>تعادل</translation>
    </message>
    <message>
        <source>The computer won</source>
        <translation>فاز الحاسوب</translation>
    </message>
    <message>
        <source>Never lose</source>
        <extracomment>The score&apos;s row of the games played while &quot;Never lose&quot; was on.</extracomment>
        <translation>لا خسارة أبدًا</translation>
    </message>
    <message>
        <source>X won</source>
        <translation>فاز X</translation>
    </message>
    <message>
        <source>O won</source>
        <translation>فاز O</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>الألعاب</translation>
    </message>
    <message>
        <source>you won %1</source>
        <extracomment>A count of the score, read aloud: &quot;you won 1&quot;.</extracomment>
        <translation>فزت %1</translation>
    </message>
    <message>
        <source>drawn %1</source>
        <extracomment>A count of the score, read aloud: &quot;drawn 0&quot;.</extracomment>
        <translation>تعادل %1</translation>
    </message>
    <message>
        <source>the computer won %1</source>
        <extracomment>A count of the score, read aloud: &quot;the computer won 0&quot;.</extracomment>
        <translation>فاز الحاسوب %1</translation>
    </message>
    <message>
        <source>X won %1</source>
        <extracomment>A count of the score, read aloud: &quot;X won 1&quot;.</extracomment>
        <translation>فاز X %1</translation>
    </message>
    <message>
        <source>O won %1</source>
        <extracomment>A count of the score, read aloud: &quot;O won 0&quot;.</extracomment>
        <translation>فاز O %1</translation>
    </message>
    <message>
        <source>&amp;Reset scores</source>
        <extracomment>The score dialog&apos;s button; &amp; marks its access letter.</extracomment>
        <translation>&amp;تصفير جدول النتائج</translation>
    </message>
    <message>
        <source>Reset scores</source>
        <translation>تصفير جدول النتائج</translation>
    </message>
    <message>
        <source>Set every count of the score back to 0? This cannot be undone.</source>
        <translation>أتريد تصفير كل العدادات في جدول النتائج؟ لا يمكن التراجع عن ذلك.</translation>
    </message>
    <message>
        <source>The score is reset: every count is 0.</source>
        <translation>صُفِّر جدول النتائج: كل العدادات 0.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quoxel: the settings in %1 are not a regular file; the game starts as new and leaves it as it is</source>
        <translation>quoxel: الإعدادات في %1 ليست ملفًا عاديًا؛ ستبدأ اللعبة كأنها تعمل أول مرة وتتركه كما هو</translation>
    </message>
    <message>
        <source>quoxel: the settings in %1 are larger than the game ever writes; the game starts as new and leaves them as they are</source>
        <translation>quoxel: الإعدادات في %1 أكبر مما تكتبه اللعبة في أي حال؛ ستبدأ اللعبة كأنها تعمل أول مرة وتتركها كما هي</translation>
    </message>
    <message>
        <source>quoxel: cannot read the settings in %1; the game starts as new</source>
        <translation>quoxel: تعذّرت قراءة الإعدادات في %1؛ ستبدأ اللعبة كأنها تعمل أول مرة</translation>
    </message>
    <message>
        <source>quoxel: cannot keep the settings in %1 (%2); the change is not saved</source>
        <translation>quoxel: تعذّر حفظ الإعدادات في %1 (%2)؛ لم يُحفظ التغيير</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>%1, row %2 column %3</source>
        <extracomment>A mark just written; %1 is &quot;X&quot; or &quot;O&quot;, %2 and %3 the cell&apos;s row and column.</extracomment>
        <translation>%1، الصف %2، العمود %3</translation>
    </message>
    <message>
        <source>Computer: %1, row %2 column %3</source>
        <extracomment>The computer&apos;s reply; %1 is &quot;X&quot; or &quot;O&quot;, %2 and %3 the cell&apos;s row and column.</extracomment>
        <translation>الحاسوب: %1، الصف %2، العمود %3</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>تعادل</translation>
    </message>
    <message>
        <source>The computer wins: %1</source>
        <translation>فاز الحاسوب: %1</translation>
    </message>
    <message>
        <source>You win: %1</source>
        <translation>فزت: %1</translation>
    </message>
    <message>
        <source>%1 wins: %2</source>
        <translation>فاز %1: %2</translation>
    </message>
    <message>
        <source>%1 to play</source>
        <translation>الدور على %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>فارغة</translation>
    </message>
    <message>
        <source>Row %1: %2, %3, %4</source>
        <translation>الصف %1: %2، %3، %4</translation>
    </message>
    <message>
        <source>Hint: %1. Played well from here, this wins</source>
        <extracomment>A hint where the side to move can force a win; %1 is the cell.</extracomment>
        <translation>تلميح: %1. مع اللعب الجيد من هنا تفوز هذه النقلة</translation>
    </message>
    <message>
        <source>Hint: %1. The game is lost against best play; this holds out longest</source>
        <extracomment>A hint where best play by the other side wins whatever is played; %1 is the cell.</extracomment>
        <translation>تلميح: %1. اللعبة خاسرة أمام اللعب الأمثل؛ وهذه النقلة تصمد أطول مدة</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>تلميح: %1</translation>
    </message>
    <message>
        <source>No hint: the game is over</source>
        <translation>لا تلميح: انتهت اللعبة</translation>
    </message>
    <message>
        <source>No hint: the board is full</source>
        <translation>لا تلميح: اللوحة ممتلئة</translation>
    </message>
    <message>
        <source>Nothing has been said yet</source>
        <translation>لم يُقَل شيء بعد</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>لعبة جديدة</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <extracomment>%1 is the marks taken back: &quot;X, row 2 column 2; O, row 1 column 1&quot;.</extracomment>
        <translation>تم التراجع: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <extracomment>%1 is the marks put back: &quot;X, row 2 column 2; O, row 1 column 1&quot;.</extracomment>
        <translation>تمت الإعادة: %1</translation>
    </message>
    <message>
        <source>%1: on</source>
        <extracomment>%1 is an option of the menu, just ticked: &quot;Never lose: on&quot;.</extracomment>
        <translation>%1: مفعّل</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>%1 is an option of the menu, just unticked: &quot;Never lose: off&quot;.</extracomment>
        <translation>%1: معطّل</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>الصف %1، العمود %2</translation>
    </message>
    <message>
        <source>diagonal from top left</source>
        <translation>القطر من أعلى اليسار</translation>
    </message>
    <message>
        <source>diagonal from top right</source>
        <translation>القطر من أعلى اليمين</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>الصف %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>العمود %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Your settings and score cannot be kept: %1. The game goes on, and tries again at each change.</source>
        <translation>تعذّر حفظ إعداداتك وجدول النتائج: %1. تستمر اللعبة، وتعيد المحاولة عند كل تغيير.</translation>
    </message>
    <message>
        <source>Your settings and score are kept again.</source>
        <translation>صارت إعداداتك وجدول النتائج تُحفظ من جديد.</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>Right-click or press the Menu key for the menu</source>
        <translation>انقر بالزر الأيمن أو اضغط مفتاح القائمة لتفتح القائمة</translation>
    </message>
    <message>
        <source>Two people take turns at this window</source>
        <translation>يتناوب شخصان على اللعب في هذه النافذة</translation>
    </message>
    <message>
        <source>You play against the computer</source>
        <translation>تلعب ضد الحاسوب</translation>
    </message>
    <message>
        <source>The computer makes the first move of every new game; a change starts a new game</source>
        <translation>يلعب الحاسوب النقلة الأولى في كل لعبة جديدة؛ وأي تغيير هنا يبدأ لعبة جديدة</translation>
    </message>
    <message>
        <source>Start a new game; Undo brings this one back</source>
        <translation>ابدأ لعبة جديدة؛ و«تراجع» يعيد هذه اللعبة</translation>
    </message>
    <message>
        <source>The computer&apos;s reasoning in this game, line by line</source>
        <translation>تفكير الحاسوب في هذه اللعبة، سطرًا سطرًا</translation>
    </message>
    <message>
        <source>The mark the next move writes</source>
        <translation>العلامة التي تكتبها النقلة التالية</translation>
    </message>
    <message>
        <source>The level does not apply while &quot;Never lose&quot; is on: the computer plays perfectly</source>
        <translation>لا يُطبَّق المستوى ما دام «لا خسارة أبدًا» مفعّلًا: الحاسوب يلعب لعبًا مثاليًا</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Spiel</source>
        <extracomment>The title of the group of options beside the board (the English text is German for &quot;game&quot;).</extracomment>
        <translation>اللعبة</translation>
    </message>
    <message>
        <source>Human VS Human</source>
        <extracomment>A radio button 121 pixels wide, its circle included.</extracomment>
        <translation>لاعب ضد لاعب</translation>
    </message>
    <message>
        <source>Human VS CPU</source>
        <extracomment>A radio button 97 pixels wide, its circle included.</extracomment>
        <translation>لاعب ضد الحاسوب</translation>
    </message>
    <message>
        <source>CPU starts</source>
        <extracomment>A check box 89 pixels wide, its box included: the computer makes the first move of every game.</extracomment>
        <translation>يبدأ الحاسوب</translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>Above the computer&apos;s level slider, 29 pixels wide.</extracomment>
        <translation>المستوى:</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>The button that starts a new game.</extracomment>
        <translation>ابدأ من جديد</translation>
    </message>
    <message>
        <source>Next:</source>
        <extracomment>In large letters before the mark that is played next, 80 pixels wide: a short word.</extracomment>
        <translation>الدور:</translation>
    </message>
</context>
</TS>
