<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>Actions</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>鍵盤快捷鍵</translation>
    </message>
    <message>
        <source>About Quoxel</source>
        <translation>關於 Quoxel</translation>
    </message>
    <message>
        <source>Noughts and crosses against a friend or the computer.</source>
        <translation>與朋友或電腦對戰的井字遊戲。</translation>
    </message>
    <message>
        <source>MIT licence. Copyright (c) 2026 The Quoxel developers.</source>
        <translation>MIT 授權。版權所有 (c) 2026 Quoxel 開發者。</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>新遊戲(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>復原(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>提示(&amp;H)</translation>
    </message>
    <message>
        <source>Read the &amp;board</source>
        <translation>朗讀棋盤(&amp;B)</translation>
    </message>
    <message>
        <source>Sa&amp;y that again</source>
        <translation>再說一次(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;Computer&apos;s reasoning</source>
        <translation>電腦的思路(&amp;C)</translation>
    </message>
    <message>
        <source>Show the computer&apos;s &amp;last move</source>
        <translation>顯示電腦的上一步(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Pause before the computer replies</source>
        <translation>電腦回應前稍候片刻(&amp;P)</translation>
    </message>
    <message>
        <source>Ne&amp;ver lose</source>
        <translation>永不落敗(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Score</source>
        <translation>戰績(&amp;S)</translation>
    </message>
    <message>
        <source>Re&amp;member my settings</source>
        <translation>記住我的設定(&amp;M)</translation>
    </message>
    <message>
        <source>Ho&amp;w to play</source>
        <translation>玩法說明(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation>鍵盤快捷鍵(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;About Quoxel</source>
        <translation>關於 Quoxel(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>離開(&amp;Q)</translation>
    </message>
    <message>
        <source>Open this window&apos;s menu</source>
        <translation>開啟此視窗的選單</translation>
    </message>
    <message>
        <source>R&amp;edo</source>
        <translation>重做(&amp;E)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Widget style: Fusion, Windows, ...</source>
        <translation>元件樣式：Fusion、Windows 等</translation>
    </message>
    <message>
        <source>A Qt style sheet for the window.</source>
        <translation>視窗使用的 Qt 樣式表。</translation>
    </message>
    <message>
        <source>Print how many widgets were left at exit.</source>
        <translation>結束時印出仍殘留的元件數量。</translation>
    </message>
    <message>
        <source>Noughts and crosses against a friend or the computer.</source>
        <translation>與朋友或電腦對戰的井字遊戲。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>未預期的引數「%1」。</translation>
    </message>
    <message>
        <source>quoxel: %1 Try &apos;quoxel --help&apos;.</source>
        <translation>quoxel：%1 請試試「quoxel --help」。</translation>
    </message>
    <message>
        <source>the platform %1 with no display (DISPLAY is not set)</source>
        <extracomment>A platform tried, put after &quot;with&quot; in &quot;quoxel: cannot open a window with %1&quot;.</extracomment>
        <translation>沒有顯示器的平台 %1（未設定 DISPLAY 環境變數）</translation>
    </message>
    <message>
        <source>the platform %1 on the display %2</source>
        <extracomment>A platform tried, %2 the display&apos;s name (&quot;:0&quot;, &quot;wayland-0&quot;).</extracomment>
        <translation>顯示器 %2 上的平台 %1</translation>
    </message>
    <message>
        <source>the platform %1</source>
        <translation>平台 %1</translation>
    </message>
    <message>
        <source>%1, nor with %2</source>
        <extracomment>Two or more platforms tried: %1 those before (itself this text where three were tried), %2 the next one.</extracomment>
        <translation>%1，也無法使用%2</translation>
    </message>
    <message>
        <source>quoxel: cannot open a window with %1</source>
        <translation>quoxel：無法使用%1 開啟視窗</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a scale factor from 0.1 to 10; ignored</source>
        <translation>quoxel：%1=%2 不是介於 0.1 到 10 之間的縮放係數，已忽略</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a list of scale factors from 0.1 to 10; ignored</source>
        <translation>quoxel：%1=%2 不是由介於 0.1 到 10 之間的縮放係數組成的清單，已忽略</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a DPI from 10 to 960; ignored</source>
        <translation>quoxel：%1=%2 不是介於 10 到 960 之間的 DPI 值，已忽略</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;: %2.</source>
        <extracomment>A level of How to play&apos;s list: %1 the level&apos;s name, %2 what the computer does at it.</extracomment>
        <translation>&lt;b&gt;%1&lt;/b&gt;：%2。</translation>
    </message>
    <message>
        <source>The game</source>
        <translation>遊戲規則</translation>
    </message>
    <message>
        <source>Two sides write X and O on the board in turn. The first to fill a row, a column or a diagonal with its mark wins; a full board without such a line is a draw, &quot;Nobody has won&quot;.</source>
        <translation>雙方輪流在棋盤上寫下 X 和 O。先用自己的符號填滿一列、一欄或一條對角線的一方獲勝；棋盤寫滿卻沒有人連成一線，就是平手，顯示「無人獲勝」。</translation>
    </message>
    <message>
        <source>Click a free cell, or press its digit (1 to 9 in reading order, the keypad as it is laid out), to write the mark shown after &quot;Next:&quot;. A taken cell, or a click once the game is over, is answered by a message and changes nothing.</source>
        <translation>按一下空格，或按下它的數字鍵（依閱讀順序為 1 到 9，數字鍵台則依其排列對應），即可寫下「輪到」後面顯示的符號。按一下已被佔用的格子，或在本局結束後按一下棋盤，只會顯示一則訊息，不會改變任何內容。</translation>
    </message>
    <message>
        <source>Against the computer or a friend</source>
        <translation>對戰電腦或朋友</translation>
    </message>
    <message>
        <source>&quot;Human VS CPU&quot;, the mode at start: you play against the computer, which answers each of your moves at once. &quot;Human VS Human&quot;: two people take turns at this window. The mode can change in the middle of a game; the board stays.</source>
        <translation>「對戰電腦」是啟動時的模式：您與電腦對戰，您每下一步，電腦都會立即回應。「雙人對戰」：兩人在此視窗輪流下棋。模式可以在一局進行中切換，棋盤會保持不變。</translation>
    </message>
    <message>
        <source>The levels</source>
        <translation>等級</translation>
    </message>
    <message>
        <source>The slider sets how the computer plays, from &quot;Easy&quot; (level 0) to &quot;Hard&quot; (level 3, the level at start):</source>
        <translation>滑桿設定電腦的下法，從「簡單」（等級 0）到「困難」（等級 3，即啟動時的等級）：</translation>
    </message>
    <message>
        <source>Who starts, and with which mark</source>
        <translation>誰先下，用哪個符號</translation>
    </message>
    <message>
        <source>&quot;Reset&quot;, or %1, starts a new game. It opens with the mark the last game ended on, so the next game may start with O rather than X: the mark after &quot;Next:&quot; is the one the first move writes.</source>
        <translation>「重新開始」或 %1 會開始新遊戲。新遊戲會以上一局結束時的符號開局，因此下一局可能以 O 而非 X 開始：「輪到」後面的符號，就是第一步要寫下的符號。</translation>
    </message>
    <message>
        <source>When &quot;CPU starts&quot; is ticked, the computer makes the first move of every new game. Ticking or unticking it starts a new game.</source>
        <translation>勾選「電腦先手」後，每局新遊戲都由電腦下第一步。勾選或取消勾選此項，都會開始新遊戲。</translation>
    </message>
    <message>
        <source>The log and the computer&apos;s reasoning</source>
        <translation>日誌與電腦的思路</translation>
    </message>
    <message>
        <source>The box at the bottom is the computer&apos;s log: as it moves, it lists the strategies it tries, drops or plays, in its own words, and a last line &quot;Anylse:&quot; or &quot;Analyse:&quot; with the board read as a number.</source>
        <translation>底部的方框是電腦的日誌：電腦每下一步，都會用自己的話列出它嘗試、放棄或採用的策略，最後一行以「分析：」開頭，後面是以一個數字表示的棋盤。</translation>
    </message>
    <message>
        <source>The log names a cell by two digits, its row and then its column: &quot;13&quot; is row 1, column 3. Its defence lines check the rows as &quot;Strategy 1&quot; to &quot;Strategy 3&quot; and the columns as &quot;Row 1&quot; to &quot;Row 3&quot;, so &quot;Leak in Row2 found&quot; may mean row 2 or column 2; the reasoning window says which, in plain words.</source>
        <translation>日誌以兩位數字表示一個格子，先列後欄：「13」就是第 1 列第 3 欄。日誌的防守部分把檢查的各列稱作「策略 1」到「策略 3」，把各欄稱作「第 1 列」到「第 3 列」，因此「在第 2 列發現漏洞」可能是指第 2 列，也可能是第 2 欄；思路視窗會用淺白的文字說明是哪一個。</translation>
    </message>
    <message>
        <source>&quot;Computer&apos;s reasoning&quot; (%1) tells the game in a window of its own, move by move: the level and the strategy of each of the computer&apos;s marks, the cells it weighed, and whether each move, yours too, kept the win or the draw, with the idea behind it: a win missed, a threat not blocked, two lines at once made or allowed, the only move that held the draw. Its last card tells how the game ended.</source>
        <translation>「電腦的思路」（%1）會在獨立的視窗中逐步講解本局：電腦每個符號所用的等級和策略、它考慮過的格子，以及每一步（包括您的）是否保住了勝局或平手，並說明背後的道理：錯失的勝機、沒擋住的威脅、造成或放任的雙連線、唯一能守住平手的一步。最後一張卡片說明本局如何結束。</translation>
    </message>
    <message>
        <source>Help while you play</source>
        <translation>遊戲中的輔助</translation>
    </message>
    <message>
        <source>%1 gives a hint: the focus moves to the best cell for the side to move, which is ringed until the next move, and a note at the cell names it, with what best play holds from there when it is a win or a loss.</source>
        <translation>%1 會給出提示：焦點會移到目前一方的最佳格子上，該格子會被圈起來，直到下一步為止；格子旁會顯示一段說明，指出它的位置；如果從這裡開始雙方都下出最佳棋步必定分出勝負，說明中也會指出是勝是負。</translation>
    </message>
    <message>
        <source>%1 undoes: against the computer your move and its reply, between people one mark; after a new game it brings the last game back whole. %2 redoes.</source>
        <translation>%1 可以復原：對戰電腦時復原您的一步和電腦的回應，雙人對戰時復原一個符號；開始新遊戲後，它會把上一局完整地找回來。%2 可以重做。</translation>
    </message>
    <message>
        <source>&quot;Score&quot; (%1) shows the wins, draws and losses against the computer at each level, and the games between two people.</source>
        <translation>「戰績」（%1）顯示對戰電腦時各等級的勝局、平手與敗局，以及雙人對戰的各局結果。</translation>
    </message>
    <message>
        <source>&quot;Never lose&quot;, in the menu, has the computer play perfectly, so that it never loses: a partner to learn against. The level slider is set aside while it is on, and its games count in a row of their own in the score.</source>
        <translation>選單中的「永不落敗」會讓電腦下出完美的棋步，永遠不會輸，是讓您練習的好對手。開啟期間，等級滑桿無效，這些對局在戰績中會單獨佔一列。</translation>
    </message>
    <message>
        <source>%1 reads the whole board row by row, and %2 says the last announcement again, to a screen reader and as a note over the board.</source>
        <translation>%1 逐列朗讀整個棋盤，%2 會重複上一則播報；播報會傳送給螢幕閱讀器，也會以文字顯示在棋盤上方。</translation>
    </message>
    <message>
        <source>The menu</source>
        <translation>選單</translation>
    </message>
    <message>
        <source>Right-click anywhere in the window but the log, or press the Menu key or %1, for the window&apos;s menu: a new game, undo and redo, the hint, the computer&apos;s reasoning, the options, the score, this help and the list of keys.</source>
        <translation>在視窗中除了日誌以外的任何位置按右鍵，或按選單鍵或 %1，即可開啟視窗選單：新遊戲、復原與重做、提示、電腦的思路、選項、戰績、本說明，以及按鍵清單。</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;: %2</source>
        <extracomment>A line of How to play&apos;s list of keys: %1 the keys, %2 what they do.</extracomment>
        <translation>&lt;b&gt;%1&lt;/b&gt;：%2</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>按鍵</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>玩法說明</translation>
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
        <translation>依閱讀順序下在對應編號的格子</translation>
    </message>
    <message>
        <source>Keypad 1 … 9</source>
        <translation>數字鍵台 1 … 9</translation>
    </message>
    <message>
        <source>Play the cell in the keypad&apos;s layout (7 8 9 on top)</source>
        <translation>依數字鍵台的排列下在對應的格子（7 8 9 在上方）</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>方向鍵</translation>
    </message>
    <message>
        <source>Move between the cells</source>
        <translation>在格子之間移動</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空白鍵</translation>
    </message>
    <message>
        <source>Play the cell that has the focus</source>
        <translation>下在焦點所在的格子</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab 鍵</translation>
    </message>
    <message>
        <source>Move through the controls</source>
        <translation>在各控制項之間移動</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Easy</source>
        <extracomment>Above the level slider&apos;s low end, 23 pixels wide: a word of at most five or six letters. It also names level 0, &quot;Level 0, Easy&quot;.</extracomment>
        <translation>簡單</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>Above the level slider&apos;s high end, 23 pixels wide: a word of at most five or six letters. It also names level 3, &quot;Level 3, Hard&quot;.</extracomment>
        <translation>困難</translation>
    </message>
    <message>
        <source>Level %1, %2</source>
        <extracomment>A level at an end of the slider: %1 its number, %2 the word at that end (&quot;Easy&quot;, &quot;Hard&quot;).</extracomment>
        <translation>等級 %1，%2</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>等級 %1</translation>
    </message>
    <message>
        <source>takes the centre, then plays along rows and columns; stronger than level 1, weaker than levels 2 and 3</source>
        <translation>先佔中央，再沿著各列與各欄下；比等級 1 強，比等級 2 和 3 弱</translation>
    </message>
    <message>
        <source>takes the first free cell, reading from the top left; the weakest level</source>
        <translation>從左上角開始依閱讀順序取第一個空格；最弱的等級</translation>
    </message>
    <message>
        <source>blocks your lines, and takes a corner when it holds the centre; stronger than levels 0 and 1</source>
        <translation>擋住您的連線，並在佔據中央時取一個角落；比等級 0 和 1 強</translation>
    </message>
    <message>
        <source>completes its own lines, then blocks yours; the strongest level</source>
        <translation>先完成自己的連線，再擋住您的連線；最強的等級</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A level and what the computer does at it: &quot;Level 1: takes the first free cell, …&quot;.</extracomment>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>Log</name>
    <message>
        <source>Analyse: %1</source>
        <extracomment>The computer&apos;s log; %1 is the board read as one number.</extracomment>
        <translation>分析：%1</translation>
    </message>
    <message>
        <source>Anylse: %1</source>
        <extracomment>The computer&apos;s log; %1 is the board read as one number.</extracomment>
        <translation>分析：%1</translation>
    </message>
    <message>
        <source>Building Field...</source>
        <translation>正在建立棋盤……</translation>
    </message>
    <message>
        <source>Perfect play</source>
        <extracomment>A line of the computer&apos;s log while &quot;Never lose&quot; is on, in place of its strategies&apos; lines.</extracomment>
        <translation>完美下法</translation>
    </message>
    <message>
        <source>Low Lewel Choice: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>低等級選擇：%1-%2</translation>
    </message>
    <message>
        <source>Check &quot;Nonsenese&quot; stragety: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>檢查「亂下」策略：%1-%2</translation>
    </message>
    <message>
        <source>~ Starting Specialstragety ~</source>
        <translation>~ 啟動特殊策略 ~</translation>
    </message>
    <message>
        <source>Specialstragety playable in %1 %2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>特殊策略可下在 %1 %2</translation>
    </message>
    <message>
        <source>Specialstragety playable in%1 3</source>
        <extracomment>%1 is the row of a cell in the third column.</extracomment>
        <translation>特殊策略可下在%1 3</translation>
    </message>
    <message>
        <source>~ Starting defence~</source>
        <translation>~ 啟動防守 ~</translation>
    </message>
    <message>
        <source>Checking Strategy %1 for leaks</source>
        <extracomment>%1 is a row of the board, which the log calls a strategy.</extracomment>
        <translation>正在檢查策略 %1 是否有漏洞</translation>
    </message>
    <message>
        <source>Checking Row %1 for leaks</source>
        <extracomment>%1 is a column of the board, which the log calls a row.</extracomment>
        <translation>正在檢查第 %1 列是否有漏洞</translation>
    </message>
    <message>
        <source>Leak in Row%1 found</source>
        <extracomment>%1 is the row or the column that was checked.</extracomment>
        <translation>在第 %1 列發現漏洞</translation>
    </message>
    <message>
        <source>Checking Strategy 11-22-33 for leaks</source>
        <translation>正在檢查策略 11-22-33 是否有漏洞</translation>
    </message>
    <message>
        <source>Leak in Stragety 11-22-33 found!</source>
        <translation>在策略 11-22-33 中發現漏洞！</translation>
    </message>
    <message>
        <source>Checking Strategy 13-22-33 for leaks</source>
        <translation>正在檢查策略 13-22-33 是否有漏洞</translation>
    </message>
    <message>
        <source>Possibility to defend in: %1</source>
        <extracomment>%1 is the free cell&apos;s place in its row or column.</extracomment>
        <translation>可防守的位置：%1</translation>
    </message>
    <message>
        <source>Possibility to defend in: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>可防守的位置：%1-%2</translation>
    </message>
    <message>
        <source>~ No need of defence ~</source>
        <translation>~ 不需要防守 ~</translation>
    </message>
    <message>
        <source>~ Starting Cross strageties ~</source>
        <translation>~ 啟動「交叉」策略 ~</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 13-22-31 inizialised:</source>
        <translation>「交叉」策略 13-22-31 已初始化：</translation>
    </message>
    <message>
        <source>Playing Stragety 13-22-31</source>
        <translation>執行策略 13-22-31</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 13-22-31 canceled!</source>
        <translation>「交叉」策略 13-22-31 已取消！</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 31-13-13 inizialised:</source>
        <translation>「交叉」策略 31-13-13 已初始化：</translation>
    </message>
    <message>
        <source>Playing Stragety 31-13-13</source>
        <translation>執行策略 31-13-13</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 31-13-13 canceled</source>
        <translation>「交叉」策略 31-13-13 已取消</translation>
    </message>
    <message>
        <source>Stragety 33-11-11 inizialised:</source>
        <translation>策略 33-11-11 已初始化：</translation>
    </message>
    <message>
        <source>Playing Stragety 11-22-33</source>
        <translation>執行策略 11-22-33</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 33-11-11 canceled</source>
        <translation>「交叉」策略 33-11-11 已取消</translation>
    </message>
    <message>
        <source>Stragety 11-33-33 inizialised:</source>
        <translation>策略 11-33-33 已初始化：</translation>
    </message>
    <message>
        <source>Playing Stragety 11-33-33</source>
        <translation>執行策略 11-33-33</translation>
    </message>
    <message>
        <source>~ Cross-Stragety failed! ~</source>
        <translation>~ 「交叉」策略失敗！ ~</translation>
    </message>
    <message>
        <source>~ Starting stragety &quot;Horizontal&quot; ~</source>
        <translation>~ 啟動「水平」策略 ~</translation>
    </message>
    <message>
        <source>Playing stragety &quot;Horizontal&quot; in %1</source>
        <extracomment>%1 is a row of the board.</extracomment>
        <translation>執行「水平」策略：%1</translation>
    </message>
    <message>
        <source>~ Stragety &quot;Horizontal&quot; failed ~</source>
        <translation>~ 「水平」策略失敗 ~</translation>
    </message>
    <message>
        <source>~ Begin stragety &quot;Vertical&quot; ~</source>
        <translation>~ 開始「垂直」策略 ~</translation>
    </message>
    <message>
        <source>Playing Stragety &quot;Vertical&quot; in %1</source>
        <extracomment>%1 is a column of the board.</extracomment>
        <translation>執行「垂直」策略：%1</translation>
    </message>
    <message>
        <source>~ Strategy &quot;Vertical&quot; failed ~</source>
        <translation>~ 「垂直」策略失敗 ~</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Fild is already occupied!</source>
        <extracomment>A click on a cell that already holds a mark.</extracomment>
        <translation>此格已被佔用！</translation>
    </message>
    <message>
        <source>The game has ended!</source>
        <extracomment>A click on the board after the game has ended.</extracomment>
        <translation>本局已結束！</translation>
    </message>
    <message>
        <source>A new game will be started!</source>
        <translation>即將開始新遊戲！</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>Board</source>
        <translation>棋盤</translation>
    </message>
    <message>
        <source>Computer&apos;s log</source>
        <translation>電腦的日誌</translation>
    </message>
    <message>
        <source>Computer&apos;s log, up and down</source>
        <translation>電腦的日誌，上下捲動</translation>
    </message>
    <message>
        <source>Computer&apos;s log, left and right</source>
        <translation>電腦的日誌，左右捲動</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a free cell holds.</extracomment>
        <translation>空</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell of the board; %3 is its mark or &quot;empty&quot;.</extracomment>
        <translation>第 %1 列第 %2 欄：%3</translation>
    </message>
    <message>
        <source>placed by the computer</source>
        <translation>由電腦放置</translation>
    </message>
    <message>
        <source>Winning line, %1</source>
        <translation>獲勝連線，%1</translation>
    </message>
    <message>
        <source>Winning line</source>
        <translation>獲勝連線</translation>
    </message>
    <message>
        <source>No result yet</source>
        <translation>尚無結果</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <translation>結果：%1</translation>
    </message>
    <message>
        <source>Next mark: %1</source>
        <translation>下一個符號：%1</translation>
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
        <translation>連成了自己的一條線：第 %1 列</translation>
    </message>
    <message>
        <source>Completed its own line: column %1</source>
        <translation>連成了自己的一條線：第 %1 欄</translation>
    </message>
    <message>
        <source>Completed a line at %1 and won</source>
        <translation>在%1連成一線，獲勝</translation>
    </message>
    <message>
        <source>Blocked your line in row %1 at column %2</source>
        <translation>擋住了您在第 %1 列的連線，下在第 %2 欄</translation>
    </message>
    <message>
        <source>Blocked your line in column %1 at row %2</source>
        <translation>擋住了您在第 %1 欄的連線，下在第 %2 列</translation>
    </message>
    <message>
        <source>Blocked your line on the diagonal from top left at %1</source>
        <translation>擋住了您在左上到右下對角線上的連線，下在%1</translation>
    </message>
    <message>
        <source>Blocked your line on the diagonal from top right at %1</source>
        <translation>擋住了您在右上到左下對角線上的連線，下在%1</translation>
    </message>
    <message>
        <source>Took the corner at %1: its opposite corner was free</source>
        <translation>佔了%1的角落：對面的角落是空的</translation>
    </message>
    <message>
        <source>Took the corner at %1</source>
        <translation>佔了%1的角落</translation>
    </message>
    <message>
        <source>Took the corner at %1: it already held the opposite corner, at %2</source>
        <translation>佔了%1的角落：它已佔據對面的角落，也就是%2</translation>
    </message>
    <message>
        <source>Started on row %1, which was empty: %2</source>
        <translation>從空著的第 %1 列開始：%2</translation>
    </message>
    <message>
        <source>Built on its own mark in column %1: %2</source>
        <translation>在第 %1 欄接著自己的符號下：%2</translation>
    </message>
    <message>
        <source>Built on its own mark in row %1: %2</source>
        <translation>在第 %1 列接著自己的符號下：%2</translation>
    </message>
    <message>
        <source>Perfect play: won at %1</source>
        <translation>完美下法：在%1獲勝</translation>
    </message>
    <message>
        <source>Perfect play: kept the win</source>
        <translation>完美下法：保住了勝局</translation>
    </message>
    <message>
        <source>Perfect play: held out as long as it could</source>
        <translation>完美下法：盡可能拖延了敗局</translation>
    </message>
    <message>
        <source>Perfect play: kept the draw</source>
        <translation>完美下法：保住了平手</translation>
    </message>
    <message>
        <source>The board was full: it placed nothing</source>
        <translation>棋盤已滿：什麼也沒下</translation>
    </message>
    <message>
        <source>At level 1 it takes the first free cell: %1</source>
        <translation>等級 1 時，它會取第一個空格：%1</translation>
    </message>
    <message>
        <source>Took the centre: it was free</source>
        <translation>佔了中央：中央是空的</translation>
    </message>
    <message>
        <source>Took the first free cell, %1: nothing else applied</source>
        <translation>下在第一個空格（%1）：其他策略都不適用</translation>
    </message>
    <message>
        <source>first free cell</source>
        <translation>第一個空格</translation>
    </message>
    <message>
        <source>completion</source>
        <translation>完成連線</translation>
    </message>
    <message>
        <source>defence</source>
        <translation>防守</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>cross</source>
        <translation>交叉</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>last resort</source>
        <translation>最後手段</translation>
    </message>
    <message>
        <source>perfect play</source>
        <translation>完美下法</translation>
    </message>
    <message>
        <source>none</source>
        <translation>無</translation>
    </message>
    <message>
        <source>A mistake: you could have won at once at %1, completing %2</source>
        <translation>失誤：您本來可以下在%1立即獲勝，連成%2</translation>
    </message>
    <message>
        <source>A mistake: it could have won at once at %1, completing %2</source>
        <translation>失誤：它本來可以下在%1立即獲勝，連成%2</translation>
    </message>
    <message>
        <source>A mistake: %3 could have won at once at %1, completing %2</source>
        <translation>失誤：%3 本來可以下在%1立即獲勝，連成%2</translation>
    </message>
    <message>
        <source>A mistake: the computer threatened %1, and only %2 stopped it</source>
        <translation>失誤：電腦威脅要連成%1，只有下在%2才能擋住</translation>
    </message>
    <message>
        <source>A mistake: you threatened %1, and only %2 stopped it</source>
        <translation>失誤：您威脅要連成%1，只有下在%2才能擋住</translation>
    </message>
    <message>
        <source>A mistake: %3 threatened %1, and only %2 stopped it</source>
        <translation>失誤：%3 威脅要連成%1，只有下在%2才能擋住</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>失誤：此後電腦可以下在%1，同時形成兩條連線（%2和%3），而對方只能擋住其中一條</translation>
    </message>
    <message>
        <source>A mistake: after this you could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>失誤：此後您可以下在%1，同時形成兩條連線（%2和%3），而對方只能擋住其中一條</translation>
    </message>
    <message>
        <source>A mistake: after this %4 could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>失誤：此後 %4 可以下在%1，同時形成兩條連線（%2和%3），而對方只能擋住其中一條</translation>
    </message>
    <message>
        <source>A mistake: after this the game can only be drawn; %1 would have kept the win</source>
        <translation>失誤：此後只能打成平手；下在%1本來可以保住勝局</translation>
    </message>
    <message>
        <source>A mistake: after this you could force a win; %1 would have kept the win</source>
        <translation>失誤：此後您可以確保獲勝；下在%1本來可以保住勝局</translation>
    </message>
    <message>
        <source>A mistake: after this you could force a win; %1 would have held the draw</source>
        <translation>失誤：此後您可以確保獲勝；下在%1本來可以守住平手</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could force a win; %1 would have kept the win</source>
        <translation>失誤：此後電腦可以確保獲勝；下在%1本來可以保住勝局</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could force a win; %1 would have held the draw</source>
        <translation>失誤：此後電腦可以確保獲勝；下在%1本來可以守住平手</translation>
    </message>
    <message>
        <source>A mistake: after this %2 could force a win; %1 would have kept the win</source>
        <translation>失誤：此後 %2 可以確保獲勝；下在%1本來可以保住勝局</translation>
    </message>
    <message>
        <source>A mistake: after this %2 could force a win; %1 would have held the draw</source>
        <translation>失誤：此後 %2 可以確保獲勝；下在%1本來可以守住平手</translation>
    </message>
    <message>
        <source>Completed %1 and won</source>
        <translation>連成%1，獲勝</translation>
    </message>
    <message>
        <source>Made two lines at once, %1 and %2: only one can be blocked</source>
        <translation>同時形成兩條連線（%1和%2）：對方只能擋住其中一條</translation>
    </message>
    <message>
        <source>Set up two lines at once: once %1 is blocked at %2, a mark at %3 makes two</source>
        <translation>布下雙連線：一旦%1在%2被擋住，在%3再下一個符號就能同時形成兩條連線</translation>
    </message>
    <message>
        <source>Kept the win</source>
        <translation>保住了勝局</translation>
    </message>
    <message>
        <source>Kept the draw: the only move that did</source>
        <translation>保住了平手：唯一能做到的一步</translation>
    </message>
    <message>
        <source>Kept the draw</source>
        <translation>保住了平手</translation>
    </message>
    <message>
        <source>The game was already lost</source>
        <translation>這局已經輸定了</translation>
    </message>
    <message>
        <source>Result: a draw, the board full and no line complete</source>
        <translation>結果：平手，棋盤已滿且沒有連成的線</translation>
    </message>
    <message>
        <source>Result: you won, completing %1 at %2, after two lines at once at %3</source>
        <translation>結果：您獲勝，在%2連成%1，先前在%3同時形成了兩條連線</translation>
    </message>
    <message>
        <source>Result: you won, completing %1 at %2</source>
        <translation>結果：您獲勝，在%2連成%1</translation>
    </message>
    <message>
        <source>Result: the computer won, completing %1 at %2, after two lines at once at %3</source>
        <translation>結果：電腦獲勝，在%2連成%1，先前在%3同時形成了兩條連線</translation>
    </message>
    <message>
        <source>Result: the computer won, completing %1 at %2</source>
        <translation>結果：電腦獲勝，在%2連成%1</translation>
    </message>
    <message>
        <source>Result: %4 won, completing %1 at %2, after two lines at once at %3</source>
        <translation>結果：%4 獲勝，在%2連成%1，先前在%3同時形成了兩條連線</translation>
    </message>
    <message>
        <source>Result: %3 won, completing %1 at %2</source>
        <translation>結果：%3 獲勝，在%2連成%1</translation>
    </message>
</context>
<context>
    <name>ReasoningWindow</name>
    <message>
        <source>Move %1: the computer played %2 in %3 at level %4, strategy: %5</source>
        <translation>第 %1 步：電腦以等級 %4 在%3下了 %2，策略：%5</translation>
    </message>
    <message>
        <source>Move %1: you played %2 in %3</source>
        <translation>第 %1 步：您在%3下了 %2</translation>
    </message>
    <message>
        <source>Move %1: %2 played in %3</source>
        <translation>第 %1 步：%2 下在%3</translation>
    </message>
    <message>
        <source>The game&apos;s first mistake</source>
        <translation>本局的第一個失誤</translation>
    </message>
    <message>
        <source>Computer&apos;s reasoning</source>
        <translation>電腦的思路</translation>
    </message>
    <message>
        <source>On each small board: the cell played is framed, the cells the computer weighed are shaded, and a better cell is drawn dashed.</source>
        <translation>每個小棋盤上：所下的格子加上外框，電腦考慮過的格子加上陰影，更好的格子則以虛線畫出。</translation>
    </message>
    <message>
        <source>&amp;Show the log&apos;s lines</source>
        <translation>顯示日誌內容(&amp;S)</translation>
    </message>
    <message>
        <source>Each card with the lines the computer wrote to its log for that move</source>
        <translation>在每張卡片中附上電腦在這一步寫入日誌的各行</translation>
    </message>
    <message>
        <source>Moves of this game</source>
        <translation>本局的每一步</translation>
    </message>
    <message>
        <source>Human VS Human: the computer does not play</source>
        <translation>雙人對戰：電腦不參與</translation>
    </message>
    <message>
        <source>Human VS CPU, the computer playing perfectly: Never lose</source>
        <translation>對戰電腦，電腦下出完美棋步：永不落敗</translation>
    </message>
    <message>
        <source>Human VS CPU, the computer at level %1</source>
        <translation>對戰電腦，電腦為等級 %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1. The game&apos;s first mistake</source>
        <translation>%1. 本局的第一個失誤</translation>
    </message>
    <message>
        <source>No moves yet in this game.</source>
        <translation>本局還沒有下任何一步。</translation>
    </message>
    <message>
        <source>No mistake so far: every move kept what the position held.</source>
        <translation>目前沒有失誤：每一步都保住了局面原有的結果。</translation>
    </message>
    <message>
        <source>The first mistake: move %1, %2 in %3.</source>
        <translation>第一個失誤：第 %1 步，%2 下在%3。</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>%1 has won</source>
        <extracomment>The result, in large letters under the board; %1 is the mark &quot;X&quot; or &quot;O&quot;.</extracomment>
        <translation>%1 獲勝</translation>
    </message>
    <message>
        <source>Nobody has won</source>
        <translation>無人獲勝</translation>
    </message>
    <message>
        <source>%1 has won!</source>
        <extracomment>The result between two people, in large letters under the board; %1 is the mark &quot;X&quot; or &quot;O&quot;.</extracomment>
        <translation>%1 獲勝！</translation>
    </message>
    <message>
        <source>Nobody has won!</source>
        <translation>無人獲勝！</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>Against the computer</source>
        <translation>對戰電腦</translation>
    </message>
    <message>
        <source>Between two people</source>
        <translation>雙人對戰</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A row of the score as a screen reader reads it: %1 the row (&quot;Level 3, Hard&quot;), %2 its first count (&quot;you won 1&quot;).</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>戰績</translation>
    </message>
    <message>
        <source>You won</source>
        <translation>您獲勝</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>平手</translation>
    </message>
    <message>
        <source>The computer won</source>
        <translation>電腦獲勝</translation>
    </message>
    <message>
        <source>Never lose</source>
        <extracomment>The score&apos;s row of the games played while &quot;Never lose&quot; was on.</extracomment>
        <translation>永不落敗</translation>
    </message>
    <message>
        <source>X won</source>
        <translation>X 獲勝</translation>
    </message>
    <message>
        <source>O won</source>
        <translation>O 獲勝</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>局數</translation>
    </message>
    <message>
        <source>you won %1</source>
        <extracomment>A count of the score, read aloud: &quot;you won 1&quot;.</extracomment>
        <translation>您獲勝 %1</translation>
    </message>
    <message>
        <source>drawn %1</source>
        <extracomment>A count of the score, read aloud: &quot;drawn 0&quot;.</extracomment>
        <translation>平手 %1</translation>
    </message>
    <message>
        <source>the computer won %1</source>
        <extracomment>A count of the score, read aloud: &quot;the computer won 0&quot;.</extracomment>
        <translation>電腦獲勝 %1</translation>
    </message>
    <message>
        <source>X won %1</source>
        <extracomment>A count of the score, read aloud: &quot;X won 1&quot;.</extracomment>
        <translation>X 獲勝 %1</translation>
    </message>
    <message>
        <source>O won %1</source>
        <extracomment>A count of the score, read aloud: &quot;O won 0&quot;.</extracomment>
        <translation>O 獲勝 %1</translation>
    </message>
    <message>
        <source>&amp;Reset scores</source>
        <extracomment>The score dialog&apos;s button; &amp; marks its access letter.</extracomment>
        <translation>重設戰績(&amp;R)</translation>
    </message>
    <message>
        <source>Reset scores</source>
        <translation>重設戰績</translation>
    </message>
    <message>
        <source>Set every count of the score back to 0? This cannot be undone.</source>
        <translation>要將戰績的所有計數歸零嗎？此動作無法復原。</translation>
    </message>
    <message>
        <source>The score is reset: every count is 0.</source>
        <translation>戰績已重設：所有計數均為 0。</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quoxel: the settings in %1 are not a regular file; the game starts as new and leaves it as it is</source>
        <translation>quoxel：%1 中的設定不是一般檔案；遊戲將以初始狀態啟動，並保留該檔案原狀</translation>
    </message>
    <message>
        <source>quoxel: the settings in %1 are larger than the game ever writes; the game starts as new and leaves them as they are</source>
        <translation>quoxel：%1 中的設定超出遊戲可能寫入的大小；遊戲將以初始狀態啟動，並保留其原狀</translation>
    </message>
    <message>
        <source>quoxel: cannot read the settings in %1; the game starts as new</source>
        <translation>quoxel：無法讀取 %1 中的設定；遊戲將以初始狀態啟動</translation>
    </message>
    <message>
        <source>quoxel: cannot keep the settings in %1 (%2); the change is not saved</source>
        <translation>quoxel：無法將設定儲存在 %1（%2）；此次變更未儲存</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>%1, row %2 column %3</source>
        <extracomment>A mark just written; %1 is &quot;X&quot; or &quot;O&quot;, %2 and %3 the cell&apos;s row and column.</extracomment>
        <translation>%1，第 %2 列第 %3 欄</translation>
    </message>
    <message>
        <source>Computer: %1, row %2 column %3</source>
        <extracomment>The computer&apos;s reply; %1 is &quot;X&quot; or &quot;O&quot;, %2 and %3 the cell&apos;s row and column.</extracomment>
        <translation>電腦：%1，第 %2 列第 %3 欄</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>平手</translation>
    </message>
    <message>
        <source>The computer wins: %1</source>
        <translation>電腦獲勝：%1</translation>
    </message>
    <message>
        <source>You win: %1</source>
        <translation>您獲勝：%1</translation>
    </message>
    <message>
        <source>%1 wins: %2</source>
        <translation>%1 獲勝：%2</translation>
    </message>
    <message>
        <source>%1 to play</source>
        <translation>輪到 %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>Row %1: %2, %3, %4</source>
        <translation>第 %1 列：%2，%3，%4</translation>
    </message>
    <message>
        <source>Hint: %1. Played well from here, this wins</source>
        <extracomment>A hint where the side to move can force a win; %1 is the cell.</extracomment>
        <translation>提示：%1。之後下得好就能獲勝</translation>
    </message>
    <message>
        <source>Hint: %1. The game is lost against best play; this holds out longest</source>
        <extracomment>A hint where best play by the other side wins whatever is played; %1 is the cell.</extracomment>
        <translation>提示：%1。對方下出最佳棋步時本局必輸；這一步能撐最久</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>提示：%1</translation>
    </message>
    <message>
        <source>No hint: the game is over</source>
        <translation>沒有提示：本局已結束</translation>
    </message>
    <message>
        <source>No hint: the board is full</source>
        <translation>沒有提示：棋盤已滿</translation>
    </message>
    <message>
        <source>Nothing has been said yet</source>
        <translation>尚未播報任何內容</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>新遊戲</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <extracomment>%1 is the marks taken back: &quot;X, row 2 column 2; O, row 1 column 1&quot;.</extracomment>
        <translation>已復原：%1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <extracomment>%1 is the marks put back: &quot;X, row 2 column 2; O, row 1 column 1&quot;.</extracomment>
        <translation>已重做：%1</translation>
    </message>
    <message>
        <source>%1: on</source>
        <extracomment>%1 is an option of the menu, just ticked: &quot;Never lose: on&quot;.</extracomment>
        <translation>%1：已開啟</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>%1 is an option of the menu, just unticked: &quot;Never lose: off&quot;.</extracomment>
        <translation>%1：已關閉</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>第 %1 列第 %2 欄</translation>
    </message>
    <message>
        <source>diagonal from top left</source>
        <translation>左上到右下的對角線</translation>
    </message>
    <message>
        <source>diagonal from top right</source>
        <translation>右上到左下的對角線</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>第 %1 列</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>第 %1 欄</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Your settings and score cannot be kept: %1. The game goes on, and tries again at each change.</source>
        <translation>無法儲存您的設定和戰績：%1。遊戲會繼續進行，並在每次變更時重試。</translation>
    </message>
    <message>
        <source>Your settings and score are kept again.</source>
        <translation>您的設定和戰績已恢復儲存。</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>Right-click or press the Menu key for the menu</source>
        <translation>按右鍵或按選單鍵即可開啟選單</translation>
    </message>
    <message>
        <source>Two people take turns at this window</source>
        <translation>兩人在此視窗輪流下棋</translation>
    </message>
    <message>
        <source>You play against the computer</source>
        <translation>您與電腦對戰</translation>
    </message>
    <message>
        <source>The computer makes the first move of every new game; a change starts a new game</source>
        <translation>每局新遊戲都由電腦下第一步；變更此項會開始新遊戲</translation>
    </message>
    <message>
        <source>Start a new game; Undo brings this one back</source>
        <translation>開始新遊戲；「復原」可找回目前這一局</translation>
    </message>
    <message>
        <source>The computer&apos;s reasoning in this game, line by line</source>
        <translation>本局中電腦的思路，逐行列出</translation>
    </message>
    <message>
        <source>The mark the next move writes</source>
        <translation>下一步要寫下的符號</translation>
    </message>
    <message>
        <source>The level does not apply while &quot;Never lose&quot; is on: the computer plays perfectly</source>
        <translation>開啟「永不落敗」時，等級設定無效：電腦會下出完美的棋步</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Spiel</source>
        <extracomment>The title of the group of options beside the board (the English text is German for &quot;game&quot;).</extracomment>
        <translation>遊戲</translation>
    </message>
    <message>
        <source>Human VS Human</source>
        <extracomment>A radio button 121 pixels wide, its circle included.</extracomment>
        <translation>雙人對戰</translation>
    </message>
    <message>
        <source>Human VS CPU</source>
        <extracomment>A radio button 97 pixels wide, its circle included.</extracomment>
        <translation>對戰電腦</translation>
    </message>
    <message>
        <source>CPU starts</source>
        <extracomment>A check box 89 pixels wide, its box included: the computer makes the first move of every game.</extracomment>
        <translation>電腦先手</translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>Above the computer&apos;s level slider, 29 pixels wide.</extracomment>
        <translation>等級</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>The button that starts a new game.</extracomment>
        <translation>重新開始</translation>
    </message>
    <message>
        <source>Next:</source>
        <extracomment>In large letters before the mark that is played next, 80 pixels wide: a short word.</extracomment>
        <translation>輪到</translation>
    </message>
</context>
</TS>
