<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
<context>
    <name>Actions</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>קיצורי מקלדת</translation>
    </message>
    <message>
        <source>About Quoxel</source>
        <translation>על Quoxel</translation>
    </message>
    <message>
        <source>Noughts and crosses against a friend or the computer.</source>
        <translation>איקס עיגול נגד חבר או נגד המחשב.</translation>
    </message>
    <message>
        <source>MIT licence. Copyright (c) 2026 The Quoxel developers.</source>
        <translation>רישיון MIT. זכויות יוצרים (c) 2026 מפתחי Quoxel.</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;משחק חדש</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;רמז</translation>
    </message>
    <message>
        <source>Read the &amp;board</source>
        <translation>&amp;הקראת הלוח</translation>
    </message>
    <message>
        <source>Sa&amp;y that again</source>
        <translation>השמעה &amp;חוזרת</translation>
    </message>
    <message>
        <source>&amp;Computer&apos;s reasoning</source>
        <translation>&amp;שיקולי המחשב</translation>
    </message>
    <message>
        <source>Show the computer&apos;s &amp;last move</source>
        <translation>ה&amp;צגת המהלך האחרון של המחשב</translation>
    </message>
    <message>
        <source>&amp;Pause before the computer replies</source>
        <translation>השהיה &amp;לפני תשובת המחשב</translation>
    </message>
    <message>
        <source>Ne&amp;ver lose</source>
        <translation>ללא ה&amp;פסדים</translation>
    </message>
    <message>
        <source>&amp;Score</source>
        <translation>&amp;ניקוד</translation>
    </message>
    <message>
        <source>Re&amp;member my settings</source>
        <translation>שמירת הה&amp;גדרות שלי</translation>
    </message>
    <message>
        <source>Ho&amp;w to play</source>
        <translation>&amp;איך משחקים</translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation>&amp;קיצורי מקלדת</translation>
    </message>
    <message>
        <source>&amp;About Quoxel</source>
        <translation>&amp;על Quoxel</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;יציאה</translation>
    </message>
    <message>
        <source>Open this window&apos;s menu</source>
        <translation>פתיחת התפריט של חלון זה</translation>
    </message>
    <message>
        <source>R&amp;edo</source>
        <translation>ביצוע חו&amp;זר</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Widget style: Fusion, Windows, ...</source>
        <translation>סגנון רכיבי הממשק: Fusion, Windows, …</translation>
    </message>
    <message>
        <source>A Qt style sheet for the window.</source>
        <translation>גיליון סגנונות של Qt לחלון.</translation>
    </message>
    <message>
        <source>Print how many widgets were left at exit.</source>
        <translation>הדפסת מספר רכיבי הממשק שנותרו ביציאה.</translation>
    </message>
    <message>
        <source>Noughts and crosses against a friend or the computer.</source>
        <translation>איקס עיגול נגד חבר או נגד המחשב.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>ארגומנט לא צפוי &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>quoxel: %1 Try &apos;quoxel --help&apos;.</source>
        <translation>quoxel: %1 אפשר לנסות &quot;quoxel --help&quot;.</translation>
    </message>
    <message>
        <source>the platform %1 with no display (DISPLAY is not set)</source>
        <extracomment>A platform tried, put after &quot;with&quot; in &quot;quoxel: cannot open a window with %1&quot;.</extracomment>
        <translation>הפלטפורמה %1 ללא תצוגה (המשתנה DISPLAY אינו מוגדר)</translation>
    </message>
    <message>
        <source>the platform %1 on the display %2</source>
        <extracomment>A platform tried, %2 the display&apos;s name (&quot;:0&quot;, &quot;wayland-0&quot;).</extracomment>
        <translation>הפלטפורמה %1 בתצוגה %2</translation>
    </message>
    <message>
        <source>the platform %1</source>
        <translation>הפלטפורמה %1</translation>
    </message>
    <message>
        <source>%1, nor with %2</source>
        <extracomment>Two or more platforms tried: %1 those before (itself this text where three were tried), %2 the next one.</extracomment>
        <translation>%1, וגם לא עם %2</translation>
    </message>
    <message>
        <source>quoxel: cannot open a window with %1</source>
        <translation>quoxel: לא ניתן לפתוח חלון עם %1</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a scale factor from 0.1 to 10; ignored</source>
        <translation>quoxel: %1=%2 אינו מקדם קנה מידה בין 0.1 ל-10; הערך לא יילקח בחשבון</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a list of scale factors from 0.1 to 10; ignored</source>
        <translation>quoxel: %1=%2 אינו רשימה של מקדמי קנה מידה בין 0.1 ל-10; הערך לא יילקח בחשבון</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a DPI from 10 to 960; ignored</source>
        <translation>quoxel: %1=%2 אינו ערך DPI בין 10 ל-960; הערך לא יילקח בחשבון</translation>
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
        <translation>המשחק</translation>
    </message>
    <message>
        <source>Two sides write X and O on the board in turn. The first to fill a row, a column or a diagonal with its mark wins; a full board without such a line is a draw, &quot;Nobody has won&quot;.</source>
        <translation>שני צדדים כותבים לסירוגין X ו-O על הלוח. הראשון שממלא שורה, עמודה או אלכסון בסימן שלו מנצח; לוח מלא בלי קו כזה הוא תיקו, &quot;אף אחד לא ניצח&quot;.</translation>
    </message>
    <message>
        <source>Click a free cell, or press its digit (1 to 9 in reading order, the keypad as it is laid out), to write the mark shown after &quot;Next:&quot;. A taken cell, or a click once the game is over, is answered by a message and changes nothing.</source>
        <translation>לוחצים על משבצת פנויה, או מקישים את הספרה שלה (1 עד 9, שורה אחר שורה מהפינה השמאלית העליונה, ובמקלדת הנומרית לפי סידור המקשים), כדי לכתוב את הסימן שמוצג אחרי &quot;תור:&quot;. לחיצה על משבצת תפוסה, או לחיצה אחרי שהמשחק נגמר, נענית בהודעה ואינה משנה דבר.</translation>
    </message>
    <message>
        <source>Against the computer or a friend</source>
        <translation>נגד המחשב או נגד חבר</translation>
    </message>
    <message>
        <source>&quot;Human VS CPU&quot;, the mode at start: you play against the computer, which answers each of your moves at once. &quot;Human VS Human&quot;: two people take turns at this window. The mode can change in the middle of a game; the board stays.</source>
        <translation>&quot;אדם נגד מחשב&quot;, המצב בהפעלה: משחקים נגד המחשב, והוא עונה מיד על כל מהלך שלך. &quot;אדם נגד אדם&quot;: שני אנשים משחקים לסירוגין בחלון זה. אפשר להחליף מצב באמצע משחק; הלוח נשאר כמו שהוא.</translation>
    </message>
    <message>
        <source>The levels</source>
        <translation>הרמות</translation>
    </message>
    <message>
        <source>The slider sets how the computer plays, from &quot;Easy&quot; (level 0) to &quot;Hard&quot; (level 3, the level at start):</source>
        <translation>המחוון קובע איך המחשב משחק, מ&quot;קל&quot; (רמה 0) ועד &quot;קשה&quot; (רמה 3, הרמה בהפעלה):</translation>
    </message>
    <message>
        <source>Who starts, and with which mark</source>
        <translation>מי מתחיל, ובאיזה סימן</translation>
    </message>
    <message>
        <source>&quot;Reset&quot;, or %1, starts a new game. It opens with the mark the last game ended on, so the next game may start with O rather than X: the mark after &quot;Next:&quot; is the one the first move writes.</source>
        <translation>הכפתור &quot;התחלה מחדש&quot;, או %1, מתחיל משחק חדש. המשחק נפתח בסימן שבו הסתיים המשחק הקודם, ולכן המשחק הבא עשוי להתחיל ב-O ולא ב-X: הסימן שאחרי &quot;תור:&quot; הוא הסימן שהמהלך הראשון כותב.</translation>
    </message>
    <message>
        <source>When &quot;CPU starts&quot; is ticked, the computer makes the first move of every new game. Ticking or unticking it starts a new game.</source>
        <translation>כשהתיבה &quot;המחשב מתחיל&quot; מסומנת, המחשב עושה את המהלך הראשון בכל משחק חדש. סימון התיבה או הסרת הסימון מתחילים משחק חדש.</translation>
    </message>
    <message>
        <source>The log and the computer&apos;s reasoning</source>
        <translation>היומן ושיקולי המחשב</translation>
    </message>
    <message>
        <source>The box at the bottom is the computer&apos;s log: as it moves, it lists the strategies it tries, drops or plays, in its own words, and a last line &quot;Anylse:&quot; or &quot;Analyse:&quot; with the board read as a number.</source>
        <translation>התיבה שבתחתית היא היומן של המחשב: בזמן שהוא משחק הוא מונה, במילים שלו, את האסטרטגיות שהוא מנסה, זונח או משחק, ולבסוף רשומה &quot;ניתוח:&quot; ובה הלוח כמספר.</translation>
    </message>
    <message>
        <source>The log names a cell by two digits, its row and then its column: &quot;13&quot; is row 1, column 3. Its defence lines check the rows as &quot;Strategy 1&quot; to &quot;Strategy 3&quot; and the columns as &quot;Row 1&quot; to &quot;Row 3&quot;, so &quot;Leak in Row2 found&quot; may mean row 2 or column 2; the reasoning window says which, in plain words.</source>
        <translation>היומן מציין משבצת בשתי ספרות, השורה ואחריה העמודה: &quot;13&quot; היא שורה 1, עמודה 3. רשומות ההגנה שלו בודקות את השורות בשם &quot;אסטרטגיה 1&quot; עד &quot;אסטרטגיה 3&quot; ואת העמודות בשם &quot;שורה 1&quot; עד &quot;שורה 3&quot;, ולכן &quot;נמצאה פרצה בשורה 2&quot; יכול לציין שורה 2 או עמודה 2; חלון &quot;שיקולי המחשב&quot; אומר איזו מהן, במילים פשוטות.</translation>
    </message>
    <message>
        <source>&quot;Computer&apos;s reasoning&quot; (%1) tells the game in a window of its own, move by move: the level and the strategy of each of the computer&apos;s marks, the cells it weighed, and whether each move, yours too, kept the win or the draw, with the idea behind it: a win missed, a threat not blocked, two lines at once made or allowed, the only move that held the draw. Its last card tells how the game ended.</source>
        <translation>&quot;שיקולי המחשב&quot; (%1) מספר את המשחק בחלון נפרד, מהלך אחר מהלך: הרמה והאסטרטגיה של כל סימן של המחשב, המשבצות ששקל, והאם כל מהלך, גם שלך, שמר על הניצחון או על התיקו, ומה הרעיון שמאחוריו: ניצחון שהוחמץ, איום שלא נחסם, שני קווים בבת אחת שנוצרו או שהותרו, המהלך היחיד ששמר על התיקו. הכרטיס האחרון מספר איך המשחק נגמר.</translation>
    </message>
    <message>
        <source>Help while you play</source>
        <translation>עזרה תוך כדי משחק</translation>
    </message>
    <message>
        <source>%1 gives a hint: the focus moves to the best cell for the side to move, which is ringed until the next move, and a note at the cell names it, with what best play holds from there when it is a win or a loss.</source>
        <translation>הקשה על %1 נותנת רמז: המיקוד עובר למשבצת הטובה ביותר עבור הצד שתורו, והיא מוקפת עד המהלך הבא; הערה ליד המשבצת נוקבת בשמה, ואם משחק מיטבי משם מוביל לניצחון או להפסד, היא אומרת גם את זה.</translation>
    </message>
    <message>
        <source>%1 undoes: against the computer your move and its reply, between people one mark; after a new game it brings the last game back whole. %2 redoes.</source>
        <translation>הקשה על %1 מבצעת ביטול: נגד המחשב, של המהלך שלך ושל התשובה שלו; בין שני אנשים, של סימן אחד; אחרי משחק חדש הביטול מחזיר את המשחק הקודם בשלמותו. הקשה על %2 מחזירה את מה שבוטל: ביצוע חוזר.</translation>
    </message>
    <message>
        <source>&quot;Score&quot; (%1) shows the wins, draws and losses against the computer at each level, and the games between two people.</source>
        <translation>&quot;ניקוד&quot; (%1) מציג את הניצחונות, התיקו וההפסדים מול המחשב בכל רמה, ואת המשחקים בין שני אנשים.</translation>
    </message>
    <message>
        <source>&quot;Never lose&quot;, in the menu, has the computer play perfectly, so that it never loses: a partner to learn against. The level slider is set aside while it is on, and its games count in a row of their own in the score.</source>
        <translation>האפשרות &quot;ללא הפסדים&quot; שבתפריט גורמת למחשב לשחק באופן מושלם, כך שלעולם אינו מפסיד: יריב שאפשר ללמוד מולו. כל עוד היא פעילה, מחוון הרמה מושבת, והמשחקים שלה נספרים בשורה משלהם בניקוד.</translation>
    </message>
    <message>
        <source>%1 reads the whole board row by row, and %2 says the last announcement again, to a screen reader and as a note over the board.</source>
        <translation>הקשה על %1 מקריאה את כל הלוח שורה אחר שורה, והקשה על %2 משמיעה שוב את ההודעה האחרונה, לקורא המסך וכהערה מעל הלוח.</translation>
    </message>
    <message>
        <source>The menu</source>
        <translation>התפריט</translation>
    </message>
    <message>
        <source>Right-click anywhere in the window but the log, or press the Menu key or %1, for the window&apos;s menu: a new game, undo and redo, the hint, the computer&apos;s reasoning, the options, the score, this help and the list of keys.</source>
        <translation>לחיצה ימנית בכל מקום בחלון מלבד היומן, או הקשה על מקש התפריט או על %1, פותחת את התפריט של החלון: משחק חדש, ביטול וביצוע חוזר, הרמז, שיקולי המחשב, האפשרויות, הניקוד, עזרה זו ורשימת המקשים.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;: %2</source>
        <extracomment>A line of How to play&apos;s list of keys: %1 the keys, %2 what they do.</extracomment>
        <translation>‏&lt;b&gt;%1&lt;/b&gt;: %2</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>מקשים</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>איך משחקים</translation>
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
        <translation>סימון המשבצת שזה מספרה, בספירה שורה אחר שורה מהפינה השמאלית העליונה</translation>
    </message>
    <message>
        <source>Keypad 1 … 9</source>
        <translation>מקלדת נומרית 1 … 9</translation>
    </message>
    <message>
        <source>Play the cell in the keypad&apos;s layout (7 8 9 on top)</source>
        <translation>סימון המשבצת לפי סידור המקלדת הנומרית (‎7 8 9 למעלה)</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>מקשי החצים</translation>
    </message>
    <message>
        <source>Move between the cells</source>
        <translation>מעבר בין המשבצות</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>רווח</translation>
    </message>
    <message>
        <source>Play the cell that has the focus</source>
        <translation>סימון המשבצת שבמיקוד</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Move through the controls</source>
        <translation>מעבר בין הפקדים</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Easy</source>
        <extracomment>Above the level slider&apos;s low end, 23 pixels wide: a word of at most five or six letters. It also names level 0, &quot;Level 0, Easy&quot;.</extracomment>
        <translation>קל</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>Above the level slider&apos;s high end, 23 pixels wide: a word of at most five or six letters. It also names level 3, &quot;Level 3, Hard&quot;.</extracomment>
        <translation>קשה</translation>
    </message>
    <message>
        <source>Level %1, %2</source>
        <extracomment>A level at an end of the slider: %1 its number, %2 the word at that end (&quot;Easy&quot;, &quot;Hard&quot;).</extracomment>
        <translation>רמה %1, %2</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>רמה %1</translation>
    </message>
    <message>
        <source>takes the centre, then plays along rows and columns; stronger than level 1, weaker than levels 2 and 3</source>
        <translation>תופס את המרכז, ואז משחק לאורך שורות ועמודות; חזק מרמה 1, חלש מרמות 2 ו-3</translation>
    </message>
    <message>
        <source>takes the first free cell, reading from the top left; the weakest level</source>
        <translation>תופס את המשבצת הפנויה הראשונה, בקריאה מהפינה השמאלית העליונה; הרמה החלשה ביותר</translation>
    </message>
    <message>
        <source>blocks your lines, and takes a corner when it holds the centre; stronger than levels 0 and 1</source>
        <translation>חוסם את הקווים שלך, ותופס פינה כשהמרכז בידיו; חזק מרמות 0 ו-1</translation>
    </message>
    <message>
        <source>completes its own lines, then blocks yours; the strongest level</source>
        <translation>משלים את הקווים שלו, ואז חוסם את שלך; הרמה החזקה ביותר</translation>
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
        <translation>ניתוח: %1</translation>
    </message>
    <message>
        <source>Anylse: %1</source>
        <extracomment>The computer&apos;s log; %1 is the board read as one number.</extracomment>
        <translation>ניתוח: %1</translation>
    </message>
    <message>
        <source>Building Field...</source>
        <translation>בונה את הלוח…</translation>
    </message>
    <message>
        <source>Perfect play</source>
        <extracomment>A line of the computer&apos;s log while &quot;Never lose&quot; is on, in place of its strategies&apos; lines.</extracomment>
        <translation>משחק מושלם</translation>
    </message>
    <message>
        <source>Low Lewel Choice: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>בחירה ברמה נמוכה: %1-%2</translation>
    </message>
    <message>
        <source>Check &quot;Nonsenese&quot; stragety: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>בודק את האסטרטגיה &quot;שטויות&quot;: %1-%2</translation>
    </message>
    <message>
        <source>~ Starting Specialstragety ~</source>
        <translation>~ מתחיל באסטרטגיה מיוחדת ~</translation>
    </message>
    <message>
        <source>Specialstragety playable in %1 %2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>אסטרטגיה מיוחדת אפשרית ב-%1 %2</translation>
    </message>
    <message>
        <source>Specialstragety playable in%1 3</source>
        <extracomment>%1 is the row of a cell in the third column.</extracomment>
        <translation>אסטרטגיה מיוחדת אפשרית ב-%1 3</translation>
    </message>
    <message>
        <source>~ Starting defence~</source>
        <translation>~ מתחיל בהגנה ~</translation>
    </message>
    <message>
        <source>Checking Strategy %1 for leaks</source>
        <extracomment>%1 is a row of the board, which the log calls a strategy.</extracomment>
        <translation>בודק פרצות באסטרטגיה %1</translation>
    </message>
    <message>
        <source>Checking Row %1 for leaks</source>
        <extracomment>%1 is a column of the board, which the log calls a row.</extracomment>
        <translation>בודק פרצות בשורה %1</translation>
    </message>
    <message>
        <source>Leak in Row%1 found</source>
        <extracomment>%1 is the row or the column that was checked.</extracomment>
        <translation>נמצאה פרצה בשורה %1</translation>
    </message>
    <message>
        <source>Checking Strategy 11-22-33 for leaks</source>
        <translation>בודק פרצות באסטרטגיה 11-22-33</translation>
    </message>
    <message>
        <source>Leak in Stragety 11-22-33 found!</source>
        <translation>נמצאה פרצה באסטרטגיה 11-22-33!</translation>
    </message>
    <message>
        <source>Checking Strategy 13-22-33 for leaks</source>
        <translation>בודק פרצות באסטרטגיה 13-22-33</translation>
    </message>
    <message>
        <source>Possibility to defend in: %1</source>
        <extracomment>%1 is the free cell&apos;s place in its row or column.</extracomment>
        <translation>אפשרות הגנה במקום: %1</translation>
    </message>
    <message>
        <source>Possibility to defend in: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>אפשרות הגנה במשבצת: %1-%2</translation>
    </message>
    <message>
        <source>~ No need of defence ~</source>
        <translation>~ אין צורך בהגנה ~</translation>
    </message>
    <message>
        <source>~ Starting Cross strageties ~</source>
        <translation>~ מתחיל באסטרטגיות &quot;הצלבה&quot; ~</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 13-22-31 inizialised:</source>
        <translation>אסטרטגיית &quot;הצלבה&quot; 13-22-31 אותחלה:</translation>
    </message>
    <message>
        <source>Playing Stragety 13-22-31</source>
        <translation>מפעיל אסטרטגיה 13-22-31</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 13-22-31 canceled!</source>
        <translation>אסטרטגיית &quot;הצלבה&quot; 13-22-31 נזנחה!</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 31-13-13 inizialised:</source>
        <translation>אסטרטגיית &quot;הצלבה&quot; 31-13-13 אותחלה:</translation>
    </message>
    <message>
        <source>Playing Stragety 31-13-13</source>
        <translation>מפעיל אסטרטגיה 31-13-13</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 31-13-13 canceled</source>
        <translation>אסטרטגיית &quot;הצלבה&quot; 31-13-13 נזנחה</translation>
    </message>
    <message>
        <source>Stragety 33-11-11 inizialised:</source>
        <translation>אסטרטגיה 33-11-11 אותחלה:</translation>
    </message>
    <message>
        <source>Playing Stragety 11-22-33</source>
        <translation>מפעיל אסטרטגיה 11-22-33</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 33-11-11 canceled</source>
        <translation>אסטרטגיית &quot;הצלבה&quot; 33-11-11 נזנחה</translation>
    </message>
    <message>
        <source>Stragety 11-33-33 inizialised:</source>
        <translation>אסטרטגיה 11-33-33 אותחלה:</translation>
    </message>
    <message>
        <source>Playing Stragety 11-33-33</source>
        <translation>מפעיל אסטרטגיה 11-33-33</translation>
    </message>
    <message>
        <source>~ Cross-Stragety failed! ~</source>
        <translation>~ אסטרטגיית &quot;הצלבה&quot; נכשלה! ~</translation>
    </message>
    <message>
        <source>~ Starting stragety &quot;Horizontal&quot; ~</source>
        <translation>~ מתחיל באסטרטגיה &quot;אופקית&quot; ~</translation>
    </message>
    <message>
        <source>Playing stragety &quot;Horizontal&quot; in %1</source>
        <extracomment>%1 is a row of the board.</extracomment>
        <translation>מפעיל אסטרטגיה &quot;אופקית&quot; ב-%1</translation>
    </message>
    <message>
        <source>~ Stragety &quot;Horizontal&quot; failed ~</source>
        <translation>~ אסטרטגיה &quot;אופקית&quot; נכשלה ~</translation>
    </message>
    <message>
        <source>~ Begin stragety &quot;Vertical&quot; ~</source>
        <translation>~ מתחיל באסטרטגיה &quot;אנכית&quot; ~</translation>
    </message>
    <message>
        <source>Playing Stragety &quot;Vertical&quot; in %1</source>
        <extracomment>%1 is a column of the board.</extracomment>
        <translation>מפעיל אסטרטגיה &quot;אנכית&quot; ב-%1</translation>
    </message>
    <message>
        <source>~ Strategy &quot;Vertical&quot; failed ~</source>
        <translation>~ אסטרטגיה &quot;אנכית&quot; נכשלה ~</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Fild is already occupied!</source>
        <extracomment>A click on a cell that already holds a mark.</extracomment>
        <translation>המשבצת כבר תפוסה!</translation>
    </message>
    <message>
        <source>The game has ended!</source>
        <extracomment>A click on the board after the game has ended.</extracomment>
        <translation>המשחק נגמר!</translation>
    </message>
    <message>
        <source>A new game will be started!</source>
        <translation>משחק חדש מתחיל!</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>Board</source>
        <translation>לוח</translation>
    </message>
    <message>
        <source>Computer&apos;s log</source>
        <translation>יומן המחשב</translation>
    </message>
    <message>
        <source>Computer&apos;s log, up and down</source>
        <translation>יומן המחשב, למעלה ולמטה</translation>
    </message>
    <message>
        <source>Computer&apos;s log, left and right</source>
        <translation>יומן המחשב, שמאלה וימינה</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a free cell holds.</extracomment>
        <translation>ריקה</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell of the board; %3 is its mark or &quot;empty&quot;.</extracomment>
        <translation>שורה %1, עמודה %2: %3</translation>
    </message>
    <message>
        <source>placed by the computer</source>
        <translation>הוצב על ידי המחשב</translation>
    </message>
    <message>
        <source>Winning line, %1</source>
        <translation>קו מנצח, %1</translation>
    </message>
    <message>
        <source>Winning line</source>
        <translation>קו מנצח</translation>
    </message>
    <message>
        <source>No result yet</source>
        <translation>אין עדיין תוצאה</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <translation>תוצאה: %1</translation>
    </message>
    <message>
        <source>Next mark: %1</source>
        <translation>הסימן הבא: %1</translation>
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
        <translation>השלים קו משלו: שורה %1</translation>
    </message>
    <message>
        <source>Completed its own line: column %1</source>
        <translation>השלים קו משלו: עמודה %1</translation>
    </message>
    <message>
        <source>Completed a line at %1 and won</source>
        <translation>השלים קו ב%1 וניצח</translation>
    </message>
    <message>
        <source>Blocked your line in row %1 at column %2</source>
        <translation>חסם את הקו שלך בשורה %1, בעמודה %2</translation>
    </message>
    <message>
        <source>Blocked your line in column %1 at row %2</source>
        <translation>חסם את הקו שלך בעמודה %1, בשורה %2</translation>
    </message>
    <message>
        <source>Blocked your line on the diagonal from top left at %1</source>
        <translation>חסם את הקו שלך באלכסון מהפינה השמאלית העליונה, ב%1</translation>
    </message>
    <message>
        <source>Blocked your line on the diagonal from top right at %1</source>
        <translation>חסם את הקו שלך באלכסון מהפינה הימנית העליונה, ב%1</translation>
    </message>
    <message>
        <source>Took the corner at %1: its opposite corner was free</source>
        <translation>תפס את הפינה ב%1: הפינה שמולה הייתה פנויה</translation>
    </message>
    <message>
        <source>Took the corner at %1</source>
        <translation>תפס את הפינה ב%1</translation>
    </message>
    <message>
        <source>Took the corner at %1: it already held the opposite corner, at %2</source>
        <translation>תפס את הפינה ב%1: הפינה שמולה, ב%2, כבר הייתה שלו</translation>
    </message>
    <message>
        <source>Started on row %1, which was empty: %2</source>
        <translation>התחיל בשורה %1, שהייתה ריקה: %2</translation>
    </message>
    <message>
        <source>Built on its own mark in column %1: %2</source>
        <translation>המשיך מסימן משלו בעמודה %1: %2</translation>
    </message>
    <message>
        <source>Built on its own mark in row %1: %2</source>
        <translation>המשיך מסימן משלו בשורה %1: %2</translation>
    </message>
    <message>
        <source>Perfect play: won at %1</source>
        <translation>משחק מושלם: ניצח ב%1</translation>
    </message>
    <message>
        <source>Perfect play: kept the win</source>
        <translation>משחק מושלם: שמר על הניצחון</translation>
    </message>
    <message>
        <source>Perfect play: held out as long as it could</source>
        <translation>משחק מושלם: החזיק מעמד ככל שיכול</translation>
    </message>
    <message>
        <source>Perfect play: kept the draw</source>
        <translation>משחק מושלם: שמר על התיקו</translation>
    </message>
    <message>
        <source>The board was full: it placed nothing</source>
        <translation>הלוח היה מלא: לא הציב דבר</translation>
    </message>
    <message>
        <source>At level 1 it takes the first free cell: %1</source>
        <translation>ברמה 1 הוא תופס את המשבצת הפנויה הראשונה: %1</translation>
    </message>
    <message>
        <source>Took the centre: it was free</source>
        <translation>תפס את המרכז: הוא היה פנוי</translation>
    </message>
    <message>
        <source>Took the first free cell, %1: nothing else applied</source>
        <translation>תפס את המשבצת הפנויה הראשונה, %1: שום דבר אחר לא התאים</translation>
    </message>
    <message>
        <source>first free cell</source>
        <translation>המשבצת הפנויה הראשונה</translation>
    </message>
    <message>
        <source>completion</source>
        <translation>השלמה</translation>
    </message>
    <message>
        <source>defence</source>
        <translation>הגנה</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>מרכז</translation>
    </message>
    <message>
        <source>cross</source>
        <translation>הצלבה</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>אופקית</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>אנכית</translation>
    </message>
    <message>
        <source>last resort</source>
        <translation>מוצא אחרון</translation>
    </message>
    <message>
        <source>perfect play</source>
        <translation>משחק מושלם</translation>
    </message>
    <message>
        <source>none</source>
        <translation>אין</translation>
    </message>
    <message>
        <source>A mistake: you could have won at once at %1, completing %2</source>
        <translation>טעות: יכולת לנצח מיד ב%1, בהשלמת %2</translation>
    </message>
    <message>
        <source>A mistake: it could have won at once at %1, completing %2</source>
        <translation>טעות: הוא יכול היה לנצח מיד ב%1, בהשלמת %2</translation>
    </message>
    <message>
        <source>A mistake: %3 could have won at once at %1, completing %2</source>
        <translation>טעות: %3 יכול היה לנצח מיד ב%1, בהשלמת %2</translation>
    </message>
    <message>
        <source>A mistake: the computer threatened %1, and only %2 stopped it</source>
        <translation>טעות: המחשב איים להשלים את %1, ורק מהלך ב%2 היה עוצר אותו</translation>
    </message>
    <message>
        <source>A mistake: you threatened %1, and only %2 stopped it</source>
        <translation>טעות: איימת להשלים את %1, ורק מהלך ב%2 היה עוצר אותך</translation>
    </message>
    <message>
        <source>A mistake: %3 threatened %1, and only %2 stopped it</source>
        <translation>טעות: %3 איים להשלים את %1, ורק מהלך ב%2 היה עוצר אותו</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>טעות: מכאן המחשב יכול היה ליצור שני קווים בבת אחת ב%1: %2 ו%3, ורק אחד מהם אפשר לחסום</translation>
    </message>
    <message>
        <source>A mistake: after this you could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>טעות: מכאן יכולת ליצור שני קווים בבת אחת ב%1: %2 ו%3, ורק אחד מהם אפשר לחסום</translation>
    </message>
    <message>
        <source>A mistake: after this %4 could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>טעות: מכאן %4 יכול היה ליצור שני קווים בבת אחת ב%1: %2 ו%3, ורק אחד מהם אפשר לחסום</translation>
    </message>
    <message>
        <source>A mistake: after this the game can only be drawn; %1 would have kept the win</source>
        <translation>טעות: מכאן המשחק יכול להסתיים רק בתיקו; מהלך ב%1 היה שומר על הניצחון</translation>
    </message>
    <message>
        <source>A mistake: after this you could force a win; %1 would have kept the win</source>
        <translation>טעות: מכאן יכולת לכפות ניצחון; מהלך ב%1 היה שומר על הניצחון</translation>
    </message>
    <message>
        <source>A mistake: after this you could force a win; %1 would have held the draw</source>
        <translation>טעות: מכאן יכולת לכפות ניצחון; מהלך ב%1 היה שומר על התיקו</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could force a win; %1 would have kept the win</source>
        <translation>טעות: מכאן המחשב יכול היה לכפות ניצחון; מהלך ב%1 היה שומר על הניצחון</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could force a win; %1 would have held the draw</source>
        <translation>טעות: מכאן המחשב יכול היה לכפות ניצחון; מהלך ב%1 היה שומר על התיקו</translation>
    </message>
    <message>
        <source>A mistake: after this %2 could force a win; %1 would have kept the win</source>
        <translation>טעות: מכאן %2 יכול היה לכפות ניצחון; מהלך ב%1 היה שומר על הניצחון</translation>
    </message>
    <message>
        <source>A mistake: after this %2 could force a win; %1 would have held the draw</source>
        <translation>טעות: מכאן %2 יכול היה לכפות ניצחון; מהלך ב%1 היה שומר על התיקו</translation>
    </message>
    <message>
        <source>Completed %1 and won</source>
        <translation>השלים את %1 וניצח</translation>
    </message>
    <message>
        <source>Made two lines at once, %1 and %2: only one can be blocked</source>
        <translation>יצר שני קווים בבת אחת, %1 ו%2: רק אחד מהם אפשר לחסום</translation>
    </message>
    <message>
        <source>Set up two lines at once: once %1 is blocked at %2, a mark at %3 makes two</source>
        <translation>הכין שני קווים בבת אחת: לאחר חסימת %1 ב%2, סימן ב%3 יוצר שניים</translation>
    </message>
    <message>
        <source>Kept the win</source>
        <translation>הניצחון נשמר</translation>
    </message>
    <message>
        <source>Kept the draw: the only move that did</source>
        <translation>התיקו נשמר: זה המהלך היחיד ששמר עליו</translation>
    </message>
    <message>
        <source>Kept the draw</source>
        <translation>התיקו נשמר</translation>
    </message>
    <message>
        <source>The game was already lost</source>
        <translation>המשחק כבר היה אבוד</translation>
    </message>
    <message>
        <source>Result: a draw, the board full and no line complete</source>
        <translation>תוצאה: תיקו, הלוח מלא ואין קו שלם</translation>
    </message>
    <message>
        <source>Result: you won, completing %1 at %2, after two lines at once at %3</source>
        <translation>תוצאה: ניצחת, בהשלמת %1 ב%2, אחרי שני קווים בבת אחת ב%3</translation>
    </message>
    <message>
        <source>Result: you won, completing %1 at %2</source>
        <translation>תוצאה: ניצחת, בהשלמת %1 ב%2</translation>
    </message>
    <message>
        <source>Result: the computer won, completing %1 at %2, after two lines at once at %3</source>
        <translation>תוצאה: המחשב ניצח, בהשלמת %1 ב%2, אחרי שני קווים בבת אחת ב%3</translation>
    </message>
    <message>
        <source>Result: the computer won, completing %1 at %2</source>
        <translation>תוצאה: המחשב ניצח, בהשלמת %1 ב%2</translation>
    </message>
    <message>
        <source>Result: %4 won, completing %1 at %2, after two lines at once at %3</source>
        <translation>תוצאה: %4 ניצח, בהשלמת %1 ב%2, אחרי שני קווים בבת אחת ב%3</translation>
    </message>
    <message>
        <source>Result: %3 won, completing %1 at %2</source>
        <translation>תוצאה: %3 ניצח, בהשלמת %1 ב%2</translation>
    </message>
</context>
<context>
    <name>ReasoningWindow</name>
    <message>
        <source>Move %1: the computer played %2 in %3 at level %4, strategy: %5</source>
        <translation>מהלך %1: המחשב הציב %2 ב%3, ברמה %4, אסטרטגיה: %5</translation>
    </message>
    <message>
        <source>Move %1: you played %2 in %3</source>
        <translation>מהלך %1: הצבת %2 ב%3</translation>
    </message>
    <message>
        <source>Move %1: %2 played in %3</source>
        <translation>מהלך %1: %2 הוצב ב%3</translation>
    </message>
    <message>
        <source>The game&apos;s first mistake</source>
        <translation>הטעות הראשונה במשחק</translation>
    </message>
    <message>
        <source>Computer&apos;s reasoning</source>
        <translation>שיקולי המחשב</translation>
    </message>
    <message>
        <source>On each small board: the cell played is framed, the cells the computer weighed are shaded, and a better cell is drawn dashed.</source>
        <translation>בכל לוח קטן: המשבצת שבה הוצב הסימן ממוסגרת, המשבצות שהמחשב שקל מוצללות, ומשבצת טובה יותר מסומנת בקו מקווקו.</translation>
    </message>
    <message>
        <source>&amp;Show the log&apos;s lines</source>
        <translation>&amp;הצגת רשומות היומן</translation>
    </message>
    <message>
        <source>Each card with the lines the computer wrote to its log for that move</source>
        <translation>כל כרטיס עם הרשומות שהמחשב כתב ביומן שלו עבור אותו מהלך</translation>
    </message>
    <message>
        <source>Moves of this game</source>
        <translation>מהלכי המשחק הזה</translation>
    </message>
    <message>
        <source>Human VS Human: the computer does not play</source>
        <translation>&quot;אדם נגד אדם&quot;: המחשב אינו משחק</translation>
    </message>
    <message>
        <source>Human VS CPU, the computer playing perfectly: Never lose</source>
        <translation>&quot;אדם נגד מחשב&quot;, המחשב משחק באופן מושלם: &quot;ללא הפסדים&quot;</translation>
    </message>
    <message>
        <source>Human VS CPU, the computer at level %1</source>
        <translation>&quot;אדם נגד מחשב&quot;, המחשב ברמה %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1. The game&apos;s first mistake</source>
        <translation>%1. הטעות הראשונה במשחק</translation>
    </message>
    <message>
        <source>No moves yet in this game.</source>
        <translation>אין עדיין מהלכים במשחק הזה.</translation>
    </message>
    <message>
        <source>No mistake so far: every move kept what the position held.</source>
        <translation>אין טעות עד כה: כל מהלך שמר על מה שהעמדה הבטיחה.</translation>
    </message>
    <message>
        <source>The first mistake: move %1, %2 in %3.</source>
        <translation>הטעות הראשונה: מהלך %1, %2 ב%3.</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>%1 has won</source>
        <extracomment>The result, in large letters under the board; %1 is the mark &quot;X&quot; or &quot;O&quot;.</extracomment>
        <translation>‏%1 ניצח</translation>
    </message>
    <message>
        <source>Nobody has won</source>
        <translation>אף אחד לא ניצח</translation>
    </message>
    <message>
        <source>%1 has won!</source>
        <extracomment>The result between two people, in large letters under the board; %1 is the mark &quot;X&quot; or &quot;O&quot;.</extracomment>
        <translation>‏%1 ניצח!</translation>
    </message>
    <message>
        <source>Nobody has won!</source>
        <translation>אף אחד לא ניצח!</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>Against the computer</source>
        <translation>נגד המחשב</translation>
    </message>
    <message>
        <source>Between two people</source>
        <translation>בין שני אנשים</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A row of the score as a screen reader reads it: %1 the row (&quot;Level 3, Hard&quot;), %2 its first count (&quot;you won 1&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>ניקוד</translation>
    </message>
    <message>
        <source>You won</source>
        <translation>ניצחת</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>תיקו</translation>
    </message>
    <message>
        <source>The computer won</source>
        <translation>המחשב ניצח</translation>
    </message>
    <message>
        <source>Never lose</source>
        <extracomment>The score&apos;s row of the games played while &quot;Never lose&quot; was on.</extracomment>
        <translation>ללא הפסדים</translation>
    </message>
    <message>
        <source>X won</source>
        <translation>‏X ניצח</translation>
    </message>
    <message>
        <source>O won</source>
        <translation>‏O ניצח</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>משחקים</translation>
    </message>
    <message>
        <source>you won %1</source>
        <extracomment>A count of the score, read aloud: &quot;you won 1&quot;.</extracomment>
        <translation>ניצחת %1</translation>
    </message>
    <message>
        <source>drawn %1</source>
        <extracomment>A count of the score, read aloud: &quot;drawn 0&quot;.</extracomment>
        <translation>תיקו %1</translation>
    </message>
    <message>
        <source>the computer won %1</source>
        <extracomment>A count of the score, read aloud: &quot;the computer won 0&quot;.</extracomment>
        <translation>המחשב ניצח %1</translation>
    </message>
    <message>
        <source>X won %1</source>
        <extracomment>A count of the score, read aloud: &quot;X won 1&quot;.</extracomment>
        <translation>X ניצח %1</translation>
    </message>
    <message>
        <source>O won %1</source>
        <extracomment>A count of the score, read aloud: &quot;O won 0&quot;.</extracomment>
        <translation>O ניצח %1</translation>
    </message>
    <message>
        <source>&amp;Reset scores</source>
        <extracomment>The score dialog&apos;s button; &amp; marks its access letter.</extracomment>
        <translation>&amp;איפוס הניקוד</translation>
    </message>
    <message>
        <source>Reset scores</source>
        <translation>איפוס הניקוד</translation>
    </message>
    <message>
        <source>Set every count of the score back to 0? This cannot be undone.</source>
        <translation>לאפס את כל הספירות בניקוד ל-0? אי אפשר לבטל את הפעולה הזאת.</translation>
    </message>
    <message>
        <source>The score is reset: every count is 0.</source>
        <translation>הניקוד אופס: כל הספירות הן 0.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quoxel: the settings in %1 are not a regular file; the game starts as new and leaves it as it is</source>
        <translation>quoxel: ההגדרות ב-%1 אינן קובץ רגיל; המשחק מתחיל כמו בפעם הראשונה ומשאיר אותו כמו שהוא</translation>
    </message>
    <message>
        <source>quoxel: the settings in %1 are larger than the game ever writes; the game starts as new and leaves them as they are</source>
        <translation>quoxel: ההגדרות ב-%1 גדולות יותר מכל מה שהמשחק כותב; המשחק מתחיל כמו בפעם הראשונה ומשאיר אותן כמו שהן</translation>
    </message>
    <message>
        <source>quoxel: cannot read the settings in %1; the game starts as new</source>
        <translation>quoxel: לא ניתן לקרוא את ההגדרות ב-%1; המשחק מתחיל כמו בפעם הראשונה</translation>
    </message>
    <message>
        <source>quoxel: cannot keep the settings in %1 (%2); the change is not saved</source>
        <translation>quoxel: לא ניתן לשמור את ההגדרות ב-%1 (%2); השינוי לא נשמר</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>%1, row %2 column %3</source>
        <extracomment>A mark just written; %1 is &quot;X&quot; or &quot;O&quot;, %2 and %3 the cell&apos;s row and column.</extracomment>
        <translation>%1, שורה %2, עמודה %3</translation>
    </message>
    <message>
        <source>Computer: %1, row %2 column %3</source>
        <extracomment>The computer&apos;s reply; %1 is &quot;X&quot; or &quot;O&quot;, %2 and %3 the cell&apos;s row and column.</extracomment>
        <translation>המחשב: %1, שורה %2, עמודה %3</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>תיקו</translation>
    </message>
    <message>
        <source>The computer wins: %1</source>
        <translation>המחשב ניצח: %1</translation>
    </message>
    <message>
        <source>You win: %1</source>
        <translation>ניצחת: %1</translation>
    </message>
    <message>
        <source>%1 wins: %2</source>
        <translation>%1 ניצח: %2</translation>
    </message>
    <message>
        <source>%1 to play</source>
        <translation>התור של %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>ריקה</translation>
    </message>
    <message>
        <source>Row %1: %2, %3, %4</source>
        <translation>שורה %1: %2, %3, %4</translation>
    </message>
    <message>
        <source>Hint: %1. Played well from here, this wins</source>
        <extracomment>A hint where the side to move can force a win; %1 is the cell.</extracomment>
        <translation>רמז: %1. במשחק טוב מכאן, המהלך הזה מנצח</translation>
    </message>
    <message>
        <source>Hint: %1. The game is lost against best play; this holds out longest</source>
        <extracomment>A hint where best play by the other side wins whatever is played; %1 is the cell.</extracomment>
        <translation>רמז: %1. מול משחק מיטבי המשחק אבוד; המהלך הזה מחזיק מעמד הכי הרבה זמן</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>רמז: %1</translation>
    </message>
    <message>
        <source>No hint: the game is over</source>
        <translation>אין רמז: המשחק נגמר</translation>
    </message>
    <message>
        <source>No hint: the board is full</source>
        <translation>אין רמז: הלוח מלא</translation>
    </message>
    <message>
        <source>Nothing has been said yet</source>
        <translation>עדיין לא נאמר דבר</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>משחק חדש</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <extracomment>%1 is the marks taken back: &quot;X, row 2 column 2; O, row 1 column 1&quot;.</extracomment>
        <translation>ביטול: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <extracomment>%1 is the marks put back: &quot;X, row 2 column 2; O, row 1 column 1&quot;.</extracomment>
        <translation>ביצוע חוזר: %1</translation>
    </message>
    <message>
        <source>%1: on</source>
        <extracomment>%1 is an option of the menu, just ticked: &quot;Never lose: on&quot;.</extracomment>
        <translation>%1: פעיל</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>%1 is an option of the menu, just unticked: &quot;Never lose: off&quot;.</extracomment>
        <translation>%1: כבוי</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>שורה %1, עמודה %2</translation>
    </message>
    <message>
        <source>diagonal from top left</source>
        <translation>האלכסון מהפינה השמאלית העליונה</translation>
    </message>
    <message>
        <source>diagonal from top right</source>
        <translation>האלכסון מהפינה הימנית העליונה</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>שורה %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>עמודה %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Your settings and score cannot be kept: %1. The game goes on, and tries again at each change.</source>
        <translation>לא ניתן לשמור את ההגדרות והניקוד שלך: %1. המשחק ממשיך, ומנסה שוב בכל שינוי.</translation>
    </message>
    <message>
        <source>Your settings and score are kept again.</source>
        <translation>ההגדרות והניקוד שלך נשמרים שוב.</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>Right-click or press the Menu key for the menu</source>
        <translation>לחיצה ימנית או מקש התפריט פותחים את התפריט</translation>
    </message>
    <message>
        <source>Two people take turns at this window</source>
        <translation>שני אנשים משחקים לסירוגין בחלון זה</translation>
    </message>
    <message>
        <source>You play against the computer</source>
        <translation>משחקים נגד המחשב</translation>
    </message>
    <message>
        <source>The computer makes the first move of every new game; a change starts a new game</source>
        <translation>המחשב עושה את המהלך הראשון בכל משחק חדש; שינוי מתחיל משחק חדש</translation>
    </message>
    <message>
        <source>Start a new game; Undo brings this one back</source>
        <translation>התחלת משחק חדש; &quot;ביטול&quot; מחזיר את המשחק הזה</translation>
    </message>
    <message>
        <source>The computer&apos;s reasoning in this game, line by line</source>
        <translation>שיקולי המחשב במשחק הזה, רשומה אחר רשומה</translation>
    </message>
    <message>
        <source>The mark the next move writes</source>
        <translation>הסימן שהמהלך הבא כותב</translation>
    </message>
    <message>
        <source>The level does not apply while &quot;Never lose&quot; is on: the computer plays perfectly</source>
        <translation>הרמה לא חלה כל עוד &quot;ללא הפסדים&quot; פעיל: המחשב משחק באופן מושלם</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Spiel</source>
        <extracomment>The title of the group of options beside the board (the English text is German for &quot;game&quot;).</extracomment>
        <translation>משחק</translation>
    </message>
    <message>
        <source>Human VS Human</source>
        <extracomment>A radio button 121 pixels wide, its circle included.</extracomment>
        <translation>אדם נגד אדם</translation>
    </message>
    <message>
        <source>Human VS CPU</source>
        <extracomment>A radio button 97 pixels wide, its circle included.</extracomment>
        <translation>אדם נגד מחשב</translation>
    </message>
    <message>
        <source>CPU starts</source>
        <extracomment>A check box 89 pixels wide, its box included: the computer makes the first move of every game.</extracomment>
        <translation>המחשב מתחיל</translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>Above the computer&apos;s level slider, 29 pixels wide.</extracomment>
        <translation>רמה:</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>The button that starts a new game.</extracomment>
        <translation>התחלה מחדש</translation>
    </message>
    <message>
        <source>Next:</source>
        <extracomment>In large letters before the mark that is played next, 80 pixels wide: a short word.</extracomment>
        <translation>תור:</translation>
    </message>
</context>
</TS>
