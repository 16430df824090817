<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa" sourcelanguage="en">
<context>
    <name>Actions</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>میان‌برهای صفحه‌کلید</translation>
    </message>
    <message>
        <source>About Quoxel</source>
        <translation>دربارهٔ Quoxel</translation>
    </message>
    <message>
        <source>Noughts and crosses against a friend or the computer.</source>
        <translation>بازی دوز با یک دوست یا در برابر رایانه.</translation>
    </message>
    <message>
        <source>MIT licence. Copyright (c) 2026 The Quoxel developers.</source>
        <translation>مجوز MIT. حق نشر (c) 2026 توسعه‌دهندگان Quoxel.</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>بازی &amp;جدید</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;واگرد</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;راهنمایی</translation>
    </message>
    <message>
        <source>Read the &amp;board</source>
        <translation>خواندن &amp;صفحهٔ بازی</translation>
    </message>
    <message>
        <source>Sa&amp;y that again</source>
        <translation>&amp;تکرار آخرین اعلام</translation>
    </message>
    <message>
        <source>&amp;Computer&apos;s reasoning</source>
        <translation>&amp;استدلال رایانه</translation>
    </message>
    <message>
        <source>Show the computer&apos;s &amp;last move</source>
        <translation>&amp;نمایش آخرین حرکت رایانه</translation>
    </message>
    <message>
        <source>&amp;Pause before the computer replies</source>
        <translation>مکث &amp;پیش از پاسخ رایانه</translation>
    </message>
    <message>
        <source>Ne&amp;ver lose</source>
        <translation>&amp;شکست‌ناپذیر</translation>
    </message>
    <message>
        <source>&amp;Score</source>
        <translation>ا&amp;متیازها</translation>
    </message>
    <message>
        <source>Re&amp;member my settings</source>
        <translation>&amp;حفظ تنظیمات من</translation>
    </message>
    <message>
        <source>Ho&amp;w to play</source>
        <translation>&amp;طرز بازی</translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation>میان‌برهای صفحه‌&amp;کلید</translation>
    </message>
    <message>
        <source>&amp;About Quoxel</source>
        <translation>&amp;دربارهٔ Quoxel</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>Open this window&apos;s menu</source>
        <translation>باز کردن منوی این پنجره</translation>
    </message>
    <message>
        <source>R&amp;edo</source>
        <translation>ا&amp;زنو</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Widget style: Fusion, Windows, ...</source>
        <translation>سبک ابزارک‌ها: Fusion، Windows، …</translation>
    </message>
    <message>
        <source>A Qt style sheet for the window.</source>
        <translation>یک برگهٔ سبک Qt برای پنجره.</translation>
    </message>
    <message>
        <source>Print how many widgets were left at exit.</source>
        <translation>چاپ تعداد ابزارک‌های باقی‌مانده هنگام خروج.</translation>
    </message>
    <message>
        <source>Noughts and crosses against a friend or the computer.</source>
        <translation>بازی دوز با یک دوست یا در برابر رایانه.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>آرگومان غیرمنتظره «%1».</translation>
    </message>
    <message>
        <source>quoxel: %1 Try &apos;quoxel --help&apos;.</source>
        <translation>quoxel: %1 دستور «quoxel --help» را امتحان کنید.</translation>
    </message>
    <message>
        <source>the platform %1 with no display (DISPLAY is not set)</source>
        <extracomment>A platform tried, put after &quot;with&quot; in &quot;quoxel: cannot open a window with %1&quot;.</extracomment>
        <translation>سکوی %1 بدون نمایشگر (متغیر DISPLAY تنظیم نشده است)</translation>
    </message>
    <message>
        <source>the platform %1 on the display %2</source>
        <extracomment>A platform tried, %2 the display&apos;s name (&quot;:0&quot;, &quot;wayland-0&quot;).</extracomment>
        <translation>سکوی %1 روی نمایشگر %2</translation>
    </message>
    <message>
        <source>the platform %1</source>
        <translation>سکوی %1</translation>
    </message>
    <message>
        <source>%1, nor with %2</source>
        <extracomment>Two or more platforms tried: %1 those before (itself this text where three were tried), %2 the next one.</extracomment>
        <translation>%1، و نه با %2</translation>
    </message>
    <message>
        <source>quoxel: cannot open a window with %1</source>
        <translation>quoxel: نمی‌توان پنجره‌ای با %1 باز کرد</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a scale factor from 0.1 to 10; ignored</source>
        <translation>quoxel: %1=%2 ضریب مقیاسی بین 0.1 و 10 نیست؛ نادیده گرفته شد</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a list of scale factors from 0.1 to 10; ignored</source>
        <translation>quoxel: %1=%2 فهرستی از ضرایب مقیاس بین 0.1 و 10 نیست؛ نادیده گرفته شد</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a DPI from 10 to 960; ignored</source>
        <translation>quoxel: %1=%2 مقدار DPI بین 10 و 960 نیست؛ نادیده گرفته شد</translation>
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
        <translation>بازی</translation>
    </message>
    <message>
        <source>Two sides write X and O on the board in turn. The first to fill a row, a column or a diagonal with its mark wins; a full board without such a line is a draw, &quot;Nobody has won&quot;.</source>
        <translation>دو طرف به نوبت X و O را روی صفحهٔ بازی می‌نویسند. نخستین طرفی که یک ردیف، یک ستون یا یک قطر را با علامت خود پر کند برنده است؛ صفحهٔ پر بدون چنین خطی مساوی است: «هیچ‌کس نبرد».</translation>
    </message>
    <message>
        <source>Click a free cell, or press its digit (1 to 9 in reading order, the keypad as it is laid out), to write the mark shown after &quot;Next:&quot;. A taken cell, or a click once the game is over, is answered by a message and changes nothing.</source>
        <translation>روی یک خانهٔ خالی کلیک کنید، یا رقم آن را بزنید (1 تا 9، ردیف به ردیف از بالا سمت چپ، و در صفحه‌کلید عددی به همان چیدمان کلیدها)، تا علامتی که پس از «نوبت:» آمده نوشته شود. به خانهٔ پر، یا به کلیک پس از پایان بازی، با یک پیام پاسخ داده می‌شود و چیزی تغییر نمی‌کند.</translation>
    </message>
    <message>
        <source>Against the computer or a friend</source>
        <translation>در برابر رایانه یا یک دوست</translation>
    </message>
    <message>
        <source>&quot;Human VS CPU&quot;, the mode at start: you play against the computer, which answers each of your moves at once. &quot;Human VS Human&quot;: two people take turns at this window. The mode can change in the middle of a game; the board stays.</source>
        <translation>«مقابل رایانه»، حالت آغازین: شما در برابر رایانه بازی می‌کنید و رایانه بی‌درنگ به هر حرکت شما پاسخ می‌دهد. «دو نفره»: دو نفر به نوبت در این پنجره بازی می‌کنند. حالت را می‌توان در میانهٔ بازی تغییر داد؛ صفحهٔ بازی همان می‌ماند.</translation>
    </message>
    <message>
        <source>The levels</source>
        <translation>سطح‌ها</translation>
    </message>
    <message>
        <source>The slider sets how the computer plays, from &quot;Easy&quot; (level 0) to &quot;Hard&quot; (level 3, the level at start):</source>
        <translation>لغزنده تعیین می‌کند رایانه چگونه بازی کند، از «آسان» (سطح 0) تا «سخت» (سطح 3، سطح آغازین):</translation>
    </message>
    <message>
        <source>Who starts, and with which mark</source>
        <translation>چه کسی شروع می‌کند، و با کدام علامت</translation>
    </message>
    <message>
        <source>&quot;Reset&quot;, or %1, starts a new game. It opens with the mark the last game ended on, so the next game may start with O rather than X: the mark after &quot;Next:&quot; is the one the first move writes.</source>
        <translation>«شروع دوباره»، یا %1، بازی جدیدی را آغاز می‌کند. بازی با علامتی شروع می‌شود که بازی قبلی با آن تمام شده بود، پس ممکن است بازی بعدی به‌جای X با O شروع شود: علامت پس از «نوبت:» همان است که حرکت اول می‌نویسد.</translation>
    </message>
    <message>
        <source>When &quot;CPU starts&quot; is ticked, the computer makes the first move of every new game. Ticking or unticking it starts a new game.</source>
        <translation>وقتی «رایانه شروع می‌کند» تیک خورده باشد، رایانه حرکت اول هر بازی جدید را انجام می‌دهد. زدن یا برداشتن این تیک بازی جدیدی را آغاز می‌کند.</translation>
    </message>
    <message>
        <source>The log and the computer&apos;s reasoning</source>
        <translation>گزارش و استدلال رایانه</translation>
    </message>
    <message>
        <source>The box at the bottom is the computer&apos;s log: as it moves, it lists the strategies it tries, drops or plays, in its own words, and a last line &quot;Anylse:&quot; or &quot;Analyse:&quot; with the board read as a number.</source>
        <translation>کادر پایین، گزارش رایانه است: رایانه هنگام حرکت، راهبردهایی را که می‌آزماید، کنار می‌گذارد یا به کار می‌بندد، به زبان خودش فهرست می‌کند و در سطر آخر، «تحلیل:»، صفحهٔ بازی را به صورت یک عدد می‌آورد.</translation>
    </message>
    <message>
        <source>The log names a cell by two digits, its row and then its column: &quot;13&quot; is row 1, column 3. Its defence lines check the rows as &quot;Strategy 1&quot; to &quot;Strategy 3&quot; and the columns as &quot;Row 1&quot; to &quot;Row 3&quot;, so &quot;Leak in Row2 found&quot; may mean row 2 or column 2; the reasoning window says which, in plain words.</source>
        <translation>گزارش هر خانه را با دو رقم نام می‌برد، اول ردیف و بعد ستون: «13» یعنی ردیف 1، ستون 3. سطرهای دفاعی آن ردیف‌ها را با نام «راهبرد 1» تا «راهبرد 3» و ستون‌ها را با نام «ردیف 1» تا «ردیف 3» بررسی می‌کنند، پس «رخنه در ردیف 2 پیدا شد» ممکن است ردیف 2 یا ستون 2 باشد؛ پنجرهٔ «استدلال رایانه» به زبان ساده می‌گوید کدام.</translation>
    </message>
    <message>
        <source>&quot;Computer&apos;s reasoning&quot; (%1) tells the game in a window of its own, move by move: the level and the strategy of each of the computer&apos;s marks, the cells it weighed, and whether each move, yours too, kept the win or the draw, with the idea behind it: a win missed, a threat not blocked, two lines at once made or allowed, the only move that held the draw. Its last card tells how the game ended.</source>
        <translation>«استدلال رایانه» (%1) بازی را حرکت به حرکت در پنجره‌ای جداگانه روایت می‌کند: سطح و راهبرد هر علامت رایانه، خانه‌هایی که سنجیده، و اینکه آیا هر حرکت، از جمله حرکت‌های شما، برد یا مساوی را حفظ کرده است، همراه با فکر پشت آن: بردی که از دست رفت، تهدیدی که سد نشد، دو خط هم‌زمان که ساخته شد یا مجال یافت، تنها حرکتی که مساوی را نگه داشت. آخرین کارت آن می‌گوید بازی چگونه تمام شد.</translation>
    </message>
    <message>
        <source>Help while you play</source>
        <translation>کمک هنگام بازی</translation>
    </message>
    <message>
        <source>%1 gives a hint: the focus moves to the best cell for the side to move, which is ringed until the next move, and a note at the cell names it, with what best play holds from there when it is a win or a loss.</source>
        <translation>با %1 راهنمایی می‌گیرید: فوکوس به بهترین خانه برای طرفی که نوبت اوست می‌رود، دور آن خانه تا حرکت بعدی حلقه‌ای می‌ماند، و یادداشتی کنار خانه نامش را می‌برد و اگر بهترین بازی از آنجا به برد یا باخت برسد، آن را هم می‌گوید.</translation>
    </message>
    <message>
        <source>%1 undoes: against the computer your move and its reply, between people one mark; after a new game it brings the last game back whole. %2 redoes.</source>
        <translation>واگرد با %1: در برابر رایانه، حرکت شما و پاسخ آن را برمی‌گرداند و میان دو نفر، یک علامت را؛ پس از بازی جدید، بازی قبلی را کامل بازمی‌گرداند. ازنو با %2.</translation>
    </message>
    <message>
        <source>&quot;Score&quot; (%1) shows the wins, draws and losses against the computer at each level, and the games between two people.</source>
        <translation>«امتیازها» (%1) بردها، مساوی‌ها و باخت‌ها در برابر رایانه را در هر سطح نشان می‌دهد، و نیز بازی‌های میان دو نفر را.</translation>
    </message>
    <message>
        <source>&quot;Never lose&quot;, in the menu, has the computer play perfectly, so that it never loses: a partner to learn against. The level slider is set aside while it is on, and its games count in a row of their own in the score.</source>
        <translation>«شکست‌ناپذیر» در منو باعث می‌شود رایانه بی‌نقص بازی کند و هرگز نبازد: هم‌بازی‌ای برای یادگرفتن. تا وقتی روشن است، لغزندهٔ سطح کنار گذاشته می‌شود و بازی‌های آن در ردیف جداگانه‌ای از امتیازها شمرده می‌شوند.</translation>
    </message>
    <message>
        <source>%1 reads the whole board row by row, and %2 says the last announcement again, to a screen reader and as a note over the board.</source>
        <translation>با %1 کل صفحهٔ بازی ردیف به ردیف خوانده می‌شود، و با %2 آخرین اعلام دوباره گفته می‌شود، هم برای صفحه‌خوان و هم به صورت یادداشتی روی صفحهٔ بازی.</translation>
    </message>
    <message>
        <source>The menu</source>
        <translation>منو</translation>
    </message>
    <message>
        <source>Right-click anywhere in the window but the log, or press the Menu key or %1, for the window&apos;s menu: a new game, undo and redo, the hint, the computer&apos;s reasoning, the options, the score, this help and the list of keys.</source>
        <translation>در هر جای پنجره به جز گزارش راست‌کلیک کنید، یا کلید منو یا %1 را بزنید، تا منوی پنجره باز شود: بازی جدید، واگرد و ازنو، راهنمایی، استدلال رایانه، گزینه‌ها، امتیازها، همین توضیحات و فهرست کلیدها.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;: %2</source>
        <extracomment>A line of How to play&apos;s list of keys: %1 the keys, %2 what they do.</extracomment>
        <translation>‏&lt;b&gt;%1&lt;/b&gt;: %2</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>کلیدها</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>طرز بازی</translation>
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
        <translation>بازی در خانهٔ آن شماره، با شمارش ردیف به ردیف از بالا سمت چپ</translation>
    </message>
    <message>
        <source>Keypad 1 … 9</source>
        <translation>صفحه‌کلید عددی 1 … 9</translation>
    </message>
    <message>
        <source>Play the cell in the keypad&apos;s layout (7 8 9 on top)</source>
        <translation>بازی در خانه به چیدمان صفحه‌کلید عددی (‎7 8 9 در بالا)</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>کلیدهای جهت‌نما</translation>
    </message>
    <message>
        <source>Move between the cells</source>
        <translation>جابه‌جایی میان خانه‌ها</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>فاصله</translation>
    </message>
    <message>
        <source>Play the cell that has the focus</source>
        <translation>بازی در خانه‌ای که فوکوس دارد</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Move through the controls</source>
        <translation>جابه‌جایی میان کنترل‌ها</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Easy</source>
        <extracomment>Above the level slider&apos;s low end, 23 pixels wide: a word of at most five or six letters. It also names level 0, &quot;Level 0, Easy&quot;.</extracomment>
        <translation>آسان</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>Above the level slider&apos;s high end, 23 pixels wide: a word of at most five or six letters. It also names level 3, &quot;Level 3, Hard&quot;.</extracomment>
        <translation>سخت</translation>
    </message>
    <message>
        <source>Level %1, %2</source>
        <extracomment>A level at an end of the slider: %1 its number, %2 the word at that end (&quot;Easy&quot;, &quot;Hard&quot;).</extracomment>
        <translation>سطح %1، %2</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>سطح %1</translation>
    </message>
    <message>
        <source>takes the centre, then plays along rows and columns; stronger than level 1, weaker than levels 2 and 3</source>
        <translation>مرکز را می‌گیرد، سپس در امتداد ردیف‌ها و ستون‌ها بازی می‌کند؛ قوی‌تر از سطح 1، ضعیف‌تر از سطح‌های 2 و 3</translation>
    </message>
    <message>
        <source>takes the first free cell, reading from the top left; the weakest level</source>
        <translation>نخستین خانهٔ خالی را می‌گیرد، با شمارش از بالا سمت چپ؛ ضعیف‌ترین سطح</translation>
    </message>
    <message>
        <source>blocks your lines, and takes a corner when it holds the centre; stronger than levels 0 and 1</source>
        <translation>خط‌های شما را سد می‌کند، و وقتی مرکز را در دست دارد یک گوشه می‌گیرد؛ قوی‌تر از سطح‌های 0 و 1</translation>
    </message>
    <message>
        <source>completes its own lines, then blocks yours; the strongest level</source>
        <translation>خط‌های خودش را کامل می‌کند، سپس خط‌های شما را سد می‌کند؛ قوی‌ترین سطح</translation>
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
        <translation>تحلیل: %1</translation>
    </message>
    <message>
        <source>Anylse: %1</source>
        <extracomment>The computer&apos;s log; %1 is the board read as one number.</extracomment>
        <translation>تحلیل: %1</translation>
    </message>
    <message>
        <source>Building Field...</source>
        <translation>در حال ساختن صفحهٔ بازی…</translation>
    </message>
    <message>
        <source>Perfect play</source>
        <extracomment>A line of the computer&apos;s log while &quot;Never lose&quot; is on, in place of its strategies&apos; lines.</extracomment>
        <translation>بازی بی‌نقص</translation>
    </message>
    <message>
        <source>Low Lewel Choice: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>انتخاب سطح پایین: %1-%2</translation>
    </message>
    <message>
        <source>Check &quot;Nonsenese&quot; stragety: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>بررسی راهبرد «بی‌معنی»: %1-%2</translation>
    </message>
    <message>
        <source>~ Starting Specialstragety ~</source>
        <translation>~ شروع راهبرد ویژه ~</translation>
    </message>
    <message>
        <source>Specialstragety playable in %1 %2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>راهبرد ویژه در %1 %2 شدنی است</translation>
    </message>
    <message>
        <source>Specialstragety playable in%1 3</source>
        <extracomment>%1 is the row of a cell in the third column.</extracomment>
        <translation>راهبرد ویژه در %1 3 شدنی است</translation>
    </message>
    <message>
        <source>~ Starting defence~</source>
        <translation>~ شروع دفاع ~</translation>
    </message>
    <message>
        <source>Checking Strategy %1 for leaks</source>
        <extracomment>%1 is a row of the board, which the log calls a strategy.</extracomment>
        <translation>بررسی راهبرد %1 برای یافتن رخنه</translation>
    </message>
    <message>
        <source>Checking Row %1 for leaks</source>
        <extracomment>%1 is a column of the board, which the log calls a row.</extracomment>
        <translation>بررسی ردیف %1 برای یافتن رخنه</translation>
    </message>
    <message>
        <source>Leak in Row%1 found</source>
        <extracomment>%1 is the row or the column that was checked.</extracomment>
        <translation>رخنه در ردیف %1 پیدا شد</translation>
    </message>
    <message>
        <source>Checking Strategy 11-22-33 for leaks</source>
        <translation>بررسی راهبرد 11-22-33 برای یافتن رخنه</translation>
    </message>
    <message>
        <source>Leak in Stragety 11-22-33 found!</source>
        <translation>رخنه در راهبرد 11-22-33 پیدا شد!</translation>
    </message>
    <message>
        <source>Checking Strategy 13-22-33 for leaks</source>
        <translation>بررسی راهبرد 13-22-33 برای یافتن رخنه</translation>
    </message>
    <message>
        <source>Possibility to defend in: %1</source>
        <extracomment>%1 is the free cell&apos;s place in its row or column.</extracomment>
        <translation>امکان دفاع در: %1</translation>
    </message>
    <message>
        <source>Possibility to defend in: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>امکان دفاع در: %1-%2</translation>
    </message>
    <message>
        <source>~ No need of defence ~</source>
        <translation>~ نیازی به دفاع نیست ~</translation>
    </message>
    <message>
        <source>~ Starting Cross strageties ~</source>
        <translation>~ شروع راهبردهای «ضربدری» ~</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 13-22-31 inizialised:</source>
        <translation>راهبرد «ضربدری» 13-22-31 آماده شد:</translation>
    </message>
    <message>
        <source>Playing Stragety 13-22-31</source>
        <translation>اجرای راهبرد 13-22-31</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 13-22-31 canceled!</source>
        <translation>راهبرد «ضربدری» 13-22-31 لغو شد!</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 31-13-13 inizialised:</source>
        <translation>راهبرد «ضربدری» 31-13-13 آماده شد:</translation>
    </message>
    <message>
        <source>Playing Stragety 31-13-13</source>
        <translation>اجرای راهبرد 31-13-13</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 31-13-13 canceled</source>
        <translation>راهبرد «ضربدری» 31-13-13 لغو شد</translation>
    </message>
    <message>
        <source>Stragety 33-11-11 inizialised:</source>
        <translation>راهبرد 33-11-11 آماده شد:</translation>
    </message>
    <message>
        <source>Playing Stragety 11-22-33</source>
        <translation>اجرای راهبرد 11-22-33</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 33-11-11 canceled</source>
        <translation>راهبرد «ضربدری» 33-11-11 لغو شد</translation>
    </message>
    <message>
        <source>Stragety 11-33-33 inizialised:</source>
        <translation>راهبرد 11-33-33 آماده شد:</translation>
    </message>
    <message>
        <source>Playing Stragety 11-33-33</source>
        <translation>اجرای راهبرد 11-33-33</translation>
    </message>
    <message>
        <source>~ Cross-Stragety failed! ~</source>
        <translation>~ راهبرد «ضربدری» شکست خورد! ~</translation>
    </message>
    <message>
        <source>~ Starting stragety &quot;Horizontal&quot; ~</source>
        <translation>~ شروع راهبرد «افقی» ~</translation>
    </message>
    <message>
        <source>Playing stragety &quot;Horizontal&quot; in %1</source>
        <extracomment>%1 is a row of the board.</extracomment>
        <translation>اجرای راهبرد «افقی» در %1</translation>
    </message>
    <message>
        <source>~ Stragety &quot;Horizontal&quot; failed ~</source>
        <translation>~ راهبرد «افقی» شکست خورد ~</translation>
    </message>
    <message>
        <source>~ Begin stragety &quot;Vertical&quot; ~</source>
        <translation>~ شروع راهبرد «عمودی» ~</translation>
    </message>
    <message>
        <source>Playing Stragety &quot;Vertical&quot; in %1</source>
        <extracomment>%1 is a column of the board.</extracomment>
        <translation>اجرای راهبرد «عمودی» در %1</translation>
    </message>
    <message>
        <source>~ Strategy &quot;Vertical&quot; failed ~</source>
        <translation>~ راهبرد «عمودی» شکست خورد ~</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Fild is already occupied!</source>
        <extracomment>A click on a cell that already holds a mark.</extracomment>
        <translation>این خانه از قبل پر است!</translation>
    </message>
    <message>
        <source>The game has ended!</source>
        <extracomment>A click on the board after the game has ended.</extracomment>
        <translation>بازی تمام شده است!</translation>
    </message>
    <message>
        <source>A new game will be started!</source>
        <translation>بازی جدیدی شروع می‌شود!</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>Board</source>
        <translation>صفحهٔ بازی</translation>
    </message>
    <message>
        <source>Computer&apos;s log</source>
        <translation>گزارش رایانه</translation>
    </message>
    <message>
        <source>Computer&apos;s log, up and down</source>
        <translation>گزارش رایانه، بالا و پایین</translation>
    </message>
    <message>
        <source>Computer&apos;s log, left and right</source>
        <translation>گزارش رایانه، چپ و راست</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a free cell holds.</extracomment>
        <translation>خالی</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell of the board; %3 is its mark or &quot;empty&quot;.</extracomment>
        <translation>ردیف %1، ستون %2: %3</translation>
    </message>
    <message>
        <source>placed by the computer</source>
        <translation>گذاشته‌شده به دست رایانه</translation>
    </message>
    <message>
        <source>Winning line, %1</source>
        <translation>خط برنده، %1</translation>
    </message>
    <message>
        <source>Winning line</source>
        <translation>خط برنده</translation>
    </message>
    <message>
        <source>No result yet</source>
        <translation>هنوز نتیجه‌ای نیست</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <translation>نتیجه: %1</translation>
    </message>
    <message>
        <source>Next mark: %1</source>
        <translation>علامت بعدی: %1</translation>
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
        <translation>خط خودش را کامل کرد: ردیف %1</translation>
    </message>
    <message>
        <source>Completed its own line: column %1</source>
        <translation>خط خودش را کامل کرد: ستون %1</translation>
    </message>
    <message>
        <source>Completed a line at %1 and won</source>
        <translation>خطی را در %1 کامل کرد و برد</translation>
    </message>
    <message>
        <source>Blocked your line in row %1 at column %2</source>
        <translation>خط شما را در ردیف %1، در ستون %2 سد کرد</translation>
    </message>
    <message>
        <source>Blocked your line in column %1 at row %2</source>
        <translation>خط شما را در ستون %1، در ردیف %2 سد کرد</translation>
    </message>
    <message>
        <source>Blocked your line on the diagonal from top left at %1</source>
        <translation>خط شما را روی قطر از بالا سمت چپ، در %1 سد کرد</translation>
    </message>
    <message>
        <source>Blocked your line on the diagonal from top right at %1</source>
        <translation>خط شما را روی قطر از بالا سمت راست، در %1 سد کرد</translation>
    </message>
    <message>
        <source>Took the corner at %1: its opposite corner was free</source>
        <translation>گوشه را در %1 گرفت: گوشهٔ روبه‌رویش خالی بود</translation>
    </message>
    <message>
        <source>Took the corner at %1</source>
        <translation>گوشه را در %1 گرفت</translation>
    </message>
    <message>
        <source>Took the corner at %1: it already held the opposite corner, at %2</source>
        <translation>گوشه را در %1 گرفت: گوشهٔ روبه‌رویش، در %2، از پیش مال خودش بود</translation>
    </message>
    <message>
        <source>Started on row %1, which was empty: %2</source>
        <translation>در ردیف %1 که خالی بود شروع کرد: %2</translation>
    </message>
    <message>
        <source>Built on its own mark in column %1: %2</source>
        <translation>در ستون %1 کنار علامت خودش بازی کرد: %2</translation>
    </message>
    <message>
        <source>Built on its own mark in row %1: %2</source>
        <translation>در ردیف %1 کنار علامت خودش بازی کرد: %2</translation>
    </message>
    <message>
        <source>Perfect play: won at %1</source>
        <translation>بازی بی‌نقص: در %1 برد</translation>
    </message>
    <message>
        <source>Perfect play: kept the win</source>
        <translation>بازی بی‌نقص: برد را حفظ کرد</translation>
    </message>
    <message>
        <source>Perfect play: held out as long as it could</source>
        <translation>بازی بی‌نقص: تا جایی که می‌توانست مقاومت کرد</translation>
    </message>
    <message>
        <source>Perfect play: kept the draw</source>
        <translation>بازی بی‌نقص: مساوی را حفظ کرد</translation>
    </message>
    <message>
        <source>The board was full: it placed nothing</source>
        <translation>صفحهٔ بازی پر بود: چیزی نگذاشت</translation>
    </message>
    <message>
        <source>At level 1 it takes the first free cell: %1</source>
        <translation>در سطح 1 نخستین خانهٔ خالی را می‌گیرد: %1</translation>
    </message>
    <message>
        <source>Took the centre: it was free</source>
        <translation>مرکز را گرفت: خالی بود</translation>
    </message>
    <message>
        <source>Took the first free cell, %1: nothing else applied</source>
        <translation>نخستین خانهٔ خالی را گرفت، %1: هیچ راه دیگری به کار نمی‌آمد</translation>
    </message>
    <message>
        <source>first free cell</source>
        <translation>نخستین خانهٔ خالی</translation>
    </message>
    <message>
        <source>completion</source>
        <translation>تکمیل</translation>
    </message>
    <message>
        <source>defence</source>
        <translation>دفاع</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>مرکز</translation>
    </message>
    <message>
        <source>cross</source>
        <translation>ضربدری</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>افقی</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>عمودی</translation>
    </message>
    <message>
        <source>last resort</source>
        <translation>آخرین چاره</translation>
    </message>
    <message>
        <source>perfect play</source>
        <translation>بازی بی‌نقص</translation>
    </message>
    <message>
        <source>none</source>
        <translation>هیچ</translation>
    </message>
    <message>
        <source>A mistake: you could have won at once at %1, completing %2</source>
        <translation>اشتباه: می‌توانستید بی‌درنگ در %1 ببرید، با کامل کردن %2</translation>
    </message>
    <message>
        <source>A mistake: it could have won at once at %1, completing %2</source>
        <translation>اشتباه: می‌توانست بی‌درنگ در %1 ببرد، با کامل کردن %2</translation>
    </message>
    <message>
        <source>A mistake: %3 could have won at once at %1, completing %2</source>
        <translation>اشتباه: %3 می‌توانست بی‌درنگ در %1 ببرد، با کامل کردن %2</translation>
    </message>
    <message>
        <source>A mistake: the computer threatened %1, and only %2 stopped it</source>
        <translation>اشتباه: رایانه تهدید می‌کرد %1 را کامل کند، و فقط حرکت در %2 جلویش را می‌گرفت</translation>
    </message>
    <message>
        <source>A mistake: you threatened %1, and only %2 stopped it</source>
        <translation>اشتباه: شما تهدید می‌کردید %1 را کامل کنید، و فقط حرکت در %2 جلوی شما را می‌گرفت</translation>
    </message>
    <message>
        <source>A mistake: %3 threatened %1, and only %2 stopped it</source>
        <translation>اشتباه: %3 تهدید می‌کرد %1 را کامل کند، و فقط حرکت در %2 جلویش را می‌گرفت</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>اشتباه: پس از این، رایانه می‌توانست در %1 هم‌زمان دو خط بسازد: %2 و %3، و فقط یکی را می‌شود سد کرد</translation>
    </message>
    <message>
        <source>A mistake: after this you could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>اشتباه: پس از این، شما می‌توانستید در %1 هم‌زمان دو خط بسازید: %2 و %3، و فقط یکی را می‌شود سد کرد</translation>
    </message>
    <message>
        <source>A mistake: after this %4 could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>اشتباه: پس از این، %4 می‌توانست در %1 هم‌زمان دو خط بسازد: %2 و %3، و فقط یکی را می‌شود سد کرد</translation>
    </message>
    <message>
        <source>A mistake: after this the game can only be drawn; %1 would have kept the win</source>
        <translation>اشتباه: پس از این، بازی فقط می‌تواند مساوی شود؛ حرکت در %1 برد را حفظ می‌کرد</translation>
    </message>
    <message>
        <source>A mistake: after this you could force a win; %1 would have kept the win</source>
        <translation>اشتباه: پس از این، شما می‌توانستید برد را تحمیل کنید؛ حرکت در %1 برد را حفظ می‌کرد</translation>
    </message>
    <message>
        <source>A mistake: after this you could force a win; %1 would have held the draw</source>
        <translation>اشتباه: پس از این، شما می‌توانستید برد را تحمیل کنید؛ حرکت در %1 مساوی را نگه می‌داشت</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could force a win; %1 would have kept the win</source>
        <translation>اشتباه: پس از این، رایانه می‌توانست برد را تحمیل کند؛ حرکت در %1 برد را حفظ می‌کرد</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could force a win; %1 would have held the draw</source>
        <translation>اشتباه: پس از این، رایانه می‌توانست برد را تحمیل کند؛ حرکت در %1 مساوی را نگه می‌داشت</translation>
    </message>
    <message>
        <source>A mistake: after this %2 could force a win; %1 would have kept the win</source>
        <translation>اشتباه: پس از این، %2 می‌توانست برد را تحمیل کند؛ حرکت در %1 برد را حفظ می‌کرد</translation>
    </message>
    <message>
        <source>A mistake: after this %2 could force a win; %1 would have held the draw</source>
        <translation>اشتباه: پس از این، %2 می‌توانست برد را تحمیل کند؛ حرکت در %1 مساوی را نگه می‌داشت</translation>
    </message>
    <message>
        <source>Completed %1 and won</source>
        <translation>%1 را کامل کرد و برد</translation>
    </message>
    <message>
        <source>Made two lines at once, %1 and %2: only one can be blocked</source>
        <translation>هم‌زمان دو خط ساخت، %1 و %2: فقط یکی را می‌شود سد کرد</translation>
    </message>
    <message>
        <source>Set up two lines at once: once %1 is blocked at %2, a mark at %3 makes two</source>
        <translation>دو خط هم‌زمان را آماده کرد: وقتی %1 در %2 سد شود، علامتی در %3 دو خط می‌سازد</translation>
    </message>
    <message>
        <source>Kept the win</source>
        <translation>برد حفظ شد</translation>
    </message>
    <message>
        <source>Kept the draw: the only move that did</source>
        <translation>مساوی حفظ شد: تنها حرکتی که چنین می‌کرد</translation>
    </message>
    <message>
        <source>Kept the draw</source>
        <translation>مساوی حفظ شد</translation>
    </message>
    <message>
        <source>The game was already lost</source>
        <translation>بازی از پیش باخته بود</translation>
    </message>
    <message>
        <source>Result: a draw, the board full and no line complete</source>
        <translation>نتیجه: مساوی؛ صفحهٔ بازی پر است و هیچ خطی کامل نیست</translation>
    </message>
    <message>
        <source>Result: you won, completing %1 at %2, after two lines at once at %3</source>
        <translation>نتیجه: شما بردید، با کامل کردن %1 در %2، پس از دو خط هم‌زمان در %3</translation>
    </message>
    <message>
        <source>Result: you won, completing %1 at %2</source>
        <translation>نتیجه: شما بردید، با کامل کردن %1 در %2</translation>
    </message>
    <message>
        <source>Result: the computer won, completing %1 at %2, after two lines at once at %3</source>
        <translation>نتیجه: رایانه برد، با کامل کردن %1 در %2، پس از دو خط هم‌زمان در %3</translation>
    </message>
    <message>
        <source>Result: the computer won, completing %1 at %2</source>
        <translation>نتیجه: رایانه برد، با کامل کردن %1 در %2</translation>
    </message>
    <message>
        <source>Result: %4 won, completing %1 at %2, after two lines at once at %3</source>
        <translation>نتیجه: %4 برد، با کامل کردن %1 در %2، پس از دو خط هم‌زمان در %3</translation>
    </message>
    <message>
        <source>Result: %3 won, completing %1 at %2</source>
        <translation>نتیجه: %3 برد، با کامل کردن %1 در %2</translation>
    </message>
</context>
<context>
    <name>ReasoningWindow</name>
    <message>
        <source>Move %1: the computer played %2 in %3 at level %4, strategy: %5</source>
        <translation>حرکت %1: رایانه %2 را در %3 گذاشت؛ سطح %4، راهبرد: %5</translation>
    </message>
    <message>
        <source>Move %1: you played %2 in %3</source>
        <translation>حرکت %1: شما %2 را در %3 گذاشتید</translation>
    </message>
    <message>
        <source>Move %1: %2 played in %3</source>
        <translation>حرکت %1: %2 در %3 گذاشته شد</translation>
    </message>
    <message>
        <source>The game&apos;s first mistake</source>
        <translation>نخستین اشتباه بازی</translation>
    </message>
    <message>
        <source>Computer&apos;s reasoning</source>
        <translation>استدلال رایانه</translation>
    </message>
    <message>
        <source>On each small board: the cell played is framed, the cells the computer weighed are shaded, and a better cell is drawn dashed.</source>
        <translation>روی هر صفحهٔ کوچک: خانه‌ای که بازی شده قاب دارد، خانه‌هایی که رایانه سنجیده سایه‌دارند و خانهٔ بهتر با خط‌چین کشیده شده است.</translation>
    </message>
    <message>
        <source>&amp;Show the log&apos;s lines</source>
        <translation>&amp;نمایش سطرهای گزارش</translation>
    </message>
    <message>
        <source>Each card with the lines the computer wrote to its log for that move</source>
        <translation>هر کارت همراه با سطرهایی که رایانه برای آن حرکت در گزارشش نوشت</translation>
    </message>
    <message>
        <source>Moves of this game</source>
        <translation>حرکت‌های این بازی</translation>
    </message>
    <message>
        <source>Human VS Human: the computer does not play</source>
        <translation>حالت «دو نفره»: رایانه بازی نمی‌کند</translation>
    </message>
    <message>
        <source>Human VS CPU, the computer playing perfectly: Never lose</source>
        <translation>حالت «مقابل رایانه»: رایانه بی‌نقص بازی می‌کند، «شکست‌ناپذیر»</translation>
    </message>
    <message>
        <source>Human VS CPU, the computer at level %1</source>
        <translation>حالت «مقابل رایانه»: رایانه در سطح %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1. The game&apos;s first mistake</source>
        <translation>%1. نخستین اشتباه بازی</translation>
    </message>
    <message>
        <source>No moves yet in this game.</source>
        <translation>هنوز حرکتی در این بازی انجام نشده است.</translation>
    </message>
    <message>
        <source>No mistake so far: every move kept what the position held.</source>
        <translation>تا اینجا اشتباهی نبوده است: هر حرکت آنچه را وضعیت در خود داشت حفظ کرد.</translation>
    </message>
    <message>
        <source>The first mistake: move %1, %2 in %3.</source>
        <translation>نخستین اشتباه: حرکت %1، %2 در %3.</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>%1 has won</source>
        <extracomment>The result, in large letters under the board; %1 is the mark &quot;X&quot; or &quot;O&quot;.</extracomment>
        <translation>‏%1 برد</translation>
    </message>
    <message>
        <source>Nobody has won</source>
        <translation>هیچ‌کس نبرد</translation>
    </message>
    <message>
        <source>%1 has won!</source>
        <extracomment>The result between two people, in large letters under the board; %1 is the mark &quot;X&quot; or &quot;O&quot;.</extracomment>
        <translation>‏%1 برد!</translation>
    </message>
    <message>
        <source>Nobody has won!</source>
        <translation>هیچ‌کس نبرد!</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>Against the computer</source>
        <translation>در برابر رایانه</translation>
    </message>
    <message>
        <source>Between two people</source>
        <translation>میان دو نفر</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A row of the score as a screen reader reads it: %1 the row (&quot;Level 3, Hard&quot;), %2 its first count (&quot;you won 1&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>امتیازها</translation>
    </message>
    <message>
        <source>You won</source>
        <translation>برد شما</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>مساوی</translation>
    </message>
    <message>
        <source>The computer won</source>
        <translation>برد رایانه</translation>
    </message>
    <message>
        <source>Never lose</source>
        <extracomment>The score&apos;s row of the games played while &quot;Never lose&quot; was on.</extracomment>
        <translation>شکست‌ناپذیر</translation>
    </message>
    <message>
        <source>X won</source>
        <translation>برد X</translation>
    </message>
    <message>
        <source>O won</source>
        <translation>برد O</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>بازی‌ها</translation>
    </message>
    <message>
        <source>you won %1</source>
        <extracomment>A count of the score, read aloud: &quot;you won 1&quot;.</extracomment>
        <translation>برد شما %1</translation>
    </message>
    <message>
        <source>drawn %1</source>
        <extracomment>A count of the score, read aloud: &quot;drawn 0&quot;.</extracomment>
        <translation>مساوی %1</translation>
    </message>
    <message>
        <source>the computer won %1</source>
        <extracomment>A count of the score, read aloud: &quot;the computer won 0&quot;.</extracomment>
        <translation>برد رایانه %1</translation>
    </message>
    <message>
        <source>X won %1</source>
        <extracomment>A count of the score, read aloud: &quot;X won 1&quot;.</extracomment>
        <translation>برد X %1</translation>
    </message>
    <message>
        <source>O won %1</source>
        <extracomment>A count of the score, read aloud: &quot;O won 0&quot;.</extracomment>
        <translation>برد O %1</translation>
    </message>
    <message>
        <source>&amp;Reset scores</source>
        <extracomment>The score dialog&apos;s button; &amp; marks its access letter.</extracomment>
        <translation>&amp;صفر کردن امتیازها</translation>
    </message>
    <message>
        <source>Reset scores</source>
        <translation>صفر کردن امتیازها</translation>
    </message>
    <message>
        <source>Set every count of the score back to 0? This cannot be undone.</source>
        <translation>همهٔ شمارش‌های امتیازها به 0 برگردد؟ این کار را نمی‌توان واگرد کرد.</translation>
    </message>
    <message>
        <source>The score is reset: every count is 0.</source>
        <translation>امتیازها صفر شد: همهٔ شمارش‌ها 0 است.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quoxel: the settings in %1 are not a regular file; the game starts as new and leaves it as it is</source>
        <translation>quoxel: تنظیمات در %1 یک پروندهٔ معمولی نیست؛ بازی مانند بار نخست آغاز می‌شود و به آن دست نمی‌زند</translation>
    </message>
    <message>
        <source>quoxel: the settings in %1 are larger than the game ever writes; the game starts as new and leaves them as they are</source>
        <translation>quoxel: تنظیمات در %1 بزرگ‌تر از چیزی است که بازی هرگز می‌نویسد؛ بازی مانند بار نخست آغاز می‌شود و به آن دست نمی‌زند</translation>
    </message>
    <message>
        <source>quoxel: cannot read the settings in %1; the game starts as new</source>
        <translation>quoxel: تنظیمات در %1 خوانده نمی‌شود؛ بازی مانند بار نخست آغاز می‌شود</translation>
    </message>
    <message>
        <source>quoxel: cannot keep the settings in %1 (%2); the change is not saved</source>
        <translation>quoxel: نمی‌توان تنظیمات را در %1 نگه داشت (%2)؛ تغییر ذخیره نشد</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>%1, row %2 column %3</source>
        <extracomment>A mark just written; %1 is &quot;X&quot; or &quot;O&quot;, %2 and %3 the cell&apos;s row and column.</extracomment>
        <translation>%1، ردیف %2، ستون %3</translation>
    </message>
    <message>
        <source>Computer: %1, row %2 column %3</source>
        <extracomment>The computer&apos;s reply; %1 is &quot;X&quot; or &quot;O&quot;, %2 and %3 the cell&apos;s row and column.</extracomment>
        <translation>رایانه: %1، ردیف %2، ستون %3</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>مساوی</translation>
    </message>
    <message>
        <source>The computer wins: %1</source>
        <translation>رایانه برد: %1</translation>
    </message>
    <message>
        <source>You win: %1</source>
        <translation>شما بردید: %1</translation>
    </message>
    <message>
        <source>%1 wins: %2</source>
        <translation>%1 برد: %2</translation>
    </message>
    <message>
        <source>%1 to play</source>
        <translation>نوبت %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>خالی</translation>
    </message>
    <message>
        <source>Row %1: %2, %3, %4</source>
        <translation>ردیف %1: %2، %3، %4</translation>
    </message>
    <message>
        <source>Hint: %1. Played well from here, this wins</source>
        <extracomment>A hint where the side to move can force a win; %1 is the cell.</extracomment>
        <translation>راهنمایی: %1. با بازی درست از اینجا، این حرکت می‌برد</translation>
    </message>
    <message>
        <source>Hint: %1. The game is lost against best play; this holds out longest</source>
        <extracomment>A hint where best play by the other side wins whatever is played; %1 is the cell.</extracomment>
        <translation>راهنمایی: %1. در برابر بهترین بازی، بازی باخته است؛ این حرکت بیش از همه مقاومت می‌کند</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>راهنمایی: %1</translation>
    </message>
    <message>
        <source>No hint: the game is over</source>
        <translation>راهنمایی در کار نیست: بازی تمام شده است</translation>
    </message>
    <message>
        <source>No hint: the board is full</source>
        <translation>راهنمایی در کار نیست: صفحهٔ بازی پر است</translation>
    </message>
    <message>
        <source>Nothing has been said yet</source>
        <translation>هنوز چیزی گفته نشده است</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>بازی جدید</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <extracomment>%1 is the marks taken back: &quot;X, row 2 column 2; O, row 1 column 1&quot;.</extracomment>
        <translation>واگرد: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <extracomment>%1 is the marks put back: &quot;X, row 2 column 2; O, row 1 column 1&quot;.</extracomment>
        <translation>ازنو: %1</translation>
    </message>
    <message>
        <source>%1: on</source>
        <extracomment>%1 is an option of the menu, just ticked: &quot;Never lose: on&quot;.</extracomment>
        <translation>%1: روشن</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>%1 is an option of the menu, just unticked: &quot;Never lose: off&quot;.</extracomment>
        <translation>%1: خاموش</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>ردیف %1، ستون %2</translation>
    </message>
    <message>
        <source>diagonal from top left</source>
        <translation>قطر از بالا سمت چپ</translation>
    </message>
    <message>
        <source>diagonal from top right</source>
        <translation>قطر از بالا سمت راست</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>ردیف %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>ستون %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Your settings and score cannot be kept: %1. The game goes on, and tries again at each change.</source>
        <translation>تنظیمات و امتیازهای شما نگه داشته نمی‌شوند: %1. بازی ادامه می‌یابد و با هر تغییر دوباره تلاش می‌کند.</translation>
    </message>
    <message>
        <source>Your settings and score are kept again.</source>
        <translation>تنظیمات و امتیازهای شما دوباره نگه داشته می‌شوند.</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>Right-click or press the Menu key for the menu</source>
        <translation>برای منو راست‌کلیک کنید یا کلید منو را بزنید</translation>
    </message>
    <message>
        <source>Two people take turns at this window</source>
        <translation>دو نفر به نوبت در این پنجره بازی می‌کنند</translation>
    </message>
    <message>
        <source>You play against the computer</source>
        <translation>شما در برابر رایانه بازی می‌کنید</translation>
    </message>
    <message>
        <source>The computer makes the first move of every new game; a change starts a new game</source>
        <translation>رایانه حرکت اول هر بازی جدید را انجام می‌دهد؛ تغییر این گزینه بازی جدیدی را آغاز می‌کند</translation>
    </message>
    <message>
        <source>Start a new game; Undo brings this one back</source>
        <translation>آغاز بازی جدید؛ «واگرد» این بازی را برمی‌گرداند</translation>
    </message>
    <message>
        <source>The computer&apos;s reasoning in this game, line by line</source>
        <translation>استدلال رایانه در این بازی، سطر به سطر</translation>
    </message>
    <message>
        <source>The mark the next move writes</source>
        <translation>علامتی که حرکت بعدی می‌نویسد</translation>
    </message>
    <message>
        <source>The level does not apply while &quot;Never lose&quot; is on: the computer plays perfectly</source>
        <translation>تا وقتی «شکست‌ناپذیر» روشن است، سطح اعمال نمی‌شود: رایانه بی‌نقص بازی می‌کند</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Spiel</source>
        <extracomment>The title of the group of options beside the board (the English text is German for &quot;game&quot;).</extracomment>
        <translation>بازی</translation>
    </message>
    <message>
        <source>Human VS Human</source>
        <extracomment>A radio button 121 pixels wide, its circle included.</extracomment>
        <translation>دو نفره</translation>
    </message>
    <message>
        <source>Human VS CPU</source>
        <extracomment>A radio button 97 pixels wide, its circle included.</extracomment>
        <translation>مقابل رایانه</translation>
    </message>
    <message>
        <source>CPU starts</source>
        <extracomment>A check box 89 pixels wide, its box included: the computer makes the first move of every game.</extracomment>
        <translation>رایانه شروع می‌کند</translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>Above the computer&apos;s level slider, 29 pixels wide.</extracomment>
        <translation>سطح:</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>The button that starts a new game.</extracomment>
        <translation>شروع دوباره</translation>
    </message>
    <message>
        <source>Next:</source>
        <extracomment>In large letters before the mark that is played next, 80 pixels wide: a short word.</extracomment>
        <translation>نوبت:</translation>
    </message>
</context>
</TS>
