<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Actions</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>About Quoxel</source>
        <translation>关于 Quoxel</translation>
    </message>
    <message>
        <source>Noughts and crosses against a friend or the computer.</source>
        <translation>与朋友或电脑对战的井字棋。</translation>
    </message>
    <message>
        <source>MIT licence. Copyright (c) 2026 The Quoxel developers.</source>
        <translation>MIT 许可证。版权所有 (c) 2026 Quoxel 开发者。</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>新游戏(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>提示(&amp;H)</translation>
    </message>
    <message>
        <source>Read the &amp;board</source>
        <translation>朗读棋盘(&amp;B)</translation>
    </message>
    <message>
        <source>Sa&amp;y that again</source>
        <translation>再说一遍(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;Computer&apos;s reasoning</source>
        <translation>电脑的思路(&amp;C)</translation>
    </message>
    <message>
        <source>Show the computer&apos;s &amp;last move</source>
        <translation>显示电脑的上一步(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Pause before the computer replies</source>
        <translation>电脑回应前稍作停顿(&amp;P)</translation>
    </message>
    <message>
        <source>Ne&amp;ver lose</source>
        <translation>永不落败(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Score</source>
        <translation>战绩(&amp;S)</translation>
    </message>
    <message>
        <source>Re&amp;member my settings</source>
        <translation>记住我的设置(&amp;M)</translation>
    </message>
    <message>
        <source>Ho&amp;w to play</source>
        <translation>玩法说明(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation>键盘快捷键(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;About Quoxel</source>
        <translation>关于 Quoxel(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>Open this window&apos;s menu</source>
        <translation>打开此窗口的菜单</translation>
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
        <translation>控件样式：Fusion、Windows 等</translation>
    </message>
    <message>
        <source>A Qt style sheet for the window.</source>
        <translation>窗口使用的 Qt 样式表。</translation>
    </message>
    <message>
        <source>Print how many widgets were left at exit.</source>
        <translation>退出时输出尚未释放的控件数量。</translation>
    </message>
    <message>
        <source>Noughts and crosses against a friend or the computer.</source>
        <translation>与朋友或电脑对战的井字棋。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>多余的参数“%1”。</translation>
    </message>
    <message>
        <source>quoxel: %1 Try &apos;quoxel --help&apos;.</source>
        <translation>quoxel：%1 请尝试“quoxel --help”。</translation>
    </message>
    <message>
        <source>the platform %1 with no display (DISPLAY is not set)</source>
        <extracomment>A platform tried, put after &quot;with&quot; in &quot;quoxel: cannot open a window with %1&quot;.</extracomment>
        <translation>没有显示器的平台 %1（未设置 DISPLAY 环境变量）</translation>
    </message>
    <message>
        <source>the platform %1 on the display %2</source>
        <extracomment>A platform tried, %2 the display&apos;s name (&quot;:0&quot;, &quot;wayland-0&quot;).</extracomment>
        <translation>显示器 %2 上的平台 %1</translation>
    </message>
    <message>
        <source>the platform %1</source>
        <translation>平台 %1</translation>
    </message>
    <message>
        <source>%1, nor with %2</source>
        <extracomment>Two or more platforms tried: %1 those before (itself this text where three were tried), %2 the next one.</extracomment>
        <translation>%1，也无法用%2</translation>
    </message>
    <message>
        <source>quoxel: cannot open a window with %1</source>
        <translation>quoxel：无法用%1 打开窗口</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a scale factor from 0.1 to 10; ignored</source>
        <translation>quoxel：%1=%2 不是 0.1 到 10 之间的缩放因子，已忽略</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a list of scale factors from 0.1 to 10; ignored</source>
        <translation>quoxel：%1=%2 不是由 0.1 到 10 之间的缩放因子组成的列表，已忽略</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a DPI from 10 to 960; ignored</source>
        <translation>quoxel：%1=%2 不是 10 到 960 之间的 DPI 值，已忽略</translation>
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
        <translation>游戏规则</translation>
    </message>
    <message>
        <source>Two sides write X and O on the board in turn. The first to fill a row, a column or a diagonal with its mark wins; a full board without such a line is a draw, &quot;Nobody has won&quot;.</source>
        <translation>双方轮流在棋盘上写下 X 和 O。先用自己的符号填满一行、一列或一条对角线的一方获胜；棋盘写满而无人连成一线即为平局，显示“无人获胜”。</translation>
    </message>
    <message>
        <source>Click a free cell, or press its digit (1 to 9 in reading order, the keypad as it is laid out), to write the mark shown after &quot;Next:&quot;. A taken cell, or a click once the game is over, is answered by a message and changes nothing.</source>
        <translation>单击一个空格，或按下它的数字键（按阅读顺序为 1 到 9，小键盘则按其排列对应），即可写下“轮到”后面显示的符号。单击已被占用的格子，或在本局结束后单击棋盘，只会显示一条消息，不会改变任何内容。</translation>
    </message>
    <message>
        <source>Against the computer or a friend</source>
        <translation>对战电脑或朋友</translation>
    </message>
    <message>
        <source>&quot;Human VS CPU&quot;, the mode at start: you play against the computer, which answers each of your moves at once. &quot;Human VS Human&quot;: two people take turns at this window. The mode can change in the middle of a game; the board stays.</source>
        <translation>“对战电脑”是启动时的模式：您与电脑对战，您每下一步，电脑都会立即回应。“双人对战”：两人在此窗口轮流下棋。模式可以在一局中途切换，棋盘保持不变。</translation>
    </message>
    <message>
        <source>The levels</source>
        <translation>级别</translation>
    </message>
    <message>
        <source>The slider sets how the computer plays, from &quot;Easy&quot; (level 0) to &quot;Hard&quot; (level 3, the level at start):</source>
        <translation>滑块设定电脑的下法，从“简单”（0 级）到“困难”（3 级，即启动时的级别）：</translation>
    </message>
    <message>
        <source>Who starts, and with which mark</source>
        <translation>谁先下，用哪个符号</translation>
    </message>
    <message>
        <source>&quot;Reset&quot;, or %1, starts a new game. It opens with the mark the last game ended on, so the next game may start with O rather than X: the mark after &quot;Next:&quot; is the one the first move writes.</source>
        <translation>“重新开始”或 %1 会开始新游戏。新游戏以上一局结束时的符号开局，因此下一局可能以 O 而不是 X 开始：“轮到”后面的符号就是第一步要写下的符号。</translation>
    </message>
    <message>
        <source>When &quot;CPU starts&quot; is ticked, the computer makes the first move of every new game. Ticking or unticking it starts a new game.</source>
        <translation>勾选“电脑先手”后，每局新游戏都由电脑下第一步。勾选或取消勾选此项都会开始新游戏。</translation>
    </message>
    <message>
        <source>The log and the computer&apos;s reasoning</source>
        <translation>日志与电脑的思路</translation>
    </message>
    <message>
        <source>The box at the bottom is the computer&apos;s log: as it moves, it lists the strategies it tries, drops or plays, in its own words, and a last line &quot;Anylse:&quot; or &quot;Analyse:&quot; with the board read as a number.</source>
        <translation>底部的文本框是电脑的日志：电脑每下一步，都会用自己的话列出它尝试、放弃或采用的策略，最后一行以“分析：”开头，后面是用一个数字表示的棋盘。</translation>
    </message>
    <message>
        <source>The log names a cell by two digits, its row and then its column: &quot;13&quot; is row 1, column 3. Its defence lines check the rows as &quot;Strategy 1&quot; to &quot;Strategy 3&quot; and the columns as &quot;Row 1&quot; to &quot;Row 3&quot;, so &quot;Leak in Row2 found&quot; may mean row 2 or column 2; the reasoning window says which, in plain words.</source>
        <translation>日志用两位数字表示一个格子，先行后列：“13”即第 1 行第 3 列。日志的防守部分把检查的各行称作“策略 1”至“策略 3”，把各列称作“第 1 行”至“第 3 行”，因此“在第 2 行发现漏洞”可能指第 2 行，也可能指第 2 列；思路窗口会用直白的话说明是哪一个。</translation>
    </message>
    <message>
        <source>&quot;Computer&apos;s reasoning&quot; (%1) tells the game in a window of its own, move by move: the level and the strategy of each of the computer&apos;s marks, the cells it weighed, and whether each move, yours too, kept the win or the draw, with the idea behind it: a win missed, a threat not blocked, two lines at once made or allowed, the only move that held the draw. Its last card tells how the game ended.</source>
        <translation>“电脑的思路”（%1）会在单独的窗口中逐步讲述本局：电脑每个符号所用的级别和策略、它考虑过的格子，以及每一步（包括您的）是否保住了胜局或平局，并说明背后的道理：错失的胜机、没有堵住的威胁、造成或放任的双线、唯一能守住平局的一步。最后一张卡片说明本局如何结束。</translation>
    </message>
    <message>
        <source>Help while you play</source>
        <translation>游戏中的帮助</translation>
    </message>
    <message>
        <source>%1 gives a hint: the focus moves to the best cell for the side to move, which is ringed until the next move, and a note at the cell names it, with what best play holds from there when it is a win or a loss.</source>
        <translation>%1 给出提示：焦点移到当前一方的最佳格子上，该格子会被圈出，直到下一步为止；格子旁会显示一条说明，指出它的位置；如果此后双方都下出最佳棋步必定分出胜负，说明中还会指出是胜是负。</translation>
    </message>
    <message>
        <source>%1 undoes: against the computer your move and its reply, between people one mark; after a new game it brings the last game back whole. %2 redoes.</source>
        <translation>%1 用于撤销：对战电脑时撤销您的一步及电脑的回应，双人对战时撤销一个符号；开始新游戏后，它会把上一局完整地恢复回来。%2 用于重做。</translation>
    </message>
    <message>
        <source>&quot;Score&quot; (%1) shows the wins, draws and losses against the computer at each level, and the games between two people.</source>
        <translation>“战绩”（%1）显示对战电脑时各级别的胜局、平局和负局，以及双人对战的各局结果。</translation>
    </message>
    <message>
        <source>&quot;Never lose&quot;, in the menu, has the computer play perfectly, so that it never loses: a partner to learn against. The level slider is set aside while it is on, and its games count in a row of their own in the score.</source>
        <translation>菜单中的“永不落败”让电脑下出完美棋步，永远不会输，是供您练习的好对手。开启时级别滑块不起作用，这期间的对局在战绩中单独占一行。</translation>
    </message>
    <message>
        <source>%1 reads the whole board row by row, and %2 says the last announcement again, to a screen reader and as a note over the board.</source>
        <translation>%1 逐行朗读整个棋盘，%2 重复上一条播报；播报既发送给屏幕阅读器，也以文字显示在棋盘上方。</translation>
    </message>
    <message>
        <source>The menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Right-click anywhere in the window but the log, or press the Menu key or %1, for the window&apos;s menu: a new game, undo and redo, the hint, the computer&apos;s reasoning, the options, the score, this help and the list of keys.</source>
        <translation>在窗口中除日志以外的任意位置右键单击，或按菜单键或 %1，即可打开窗口菜单：新游戏、撤销和重做、提示、电脑的思路、选项、战绩、本帮助以及按键列表。</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;: %2</source>
        <extracomment>A line of How to play&apos;s list of keys: %1 the keys, %2 what they do.</extracomment>
        <translation>&lt;b&gt;%1&lt;/b&gt;：%2</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>玩法说明</translation>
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
        <translation>按阅读顺序下在对应编号的格子</translation>
    </message>
    <message>
        <source>Keypad 1 … 9</source>
        <translation>小键盘 1 … 9</translation>
    </message>
    <message>
        <source>Play the cell in the keypad&apos;s layout (7 8 9 on top)</source>
        <translation>按小键盘的排列下在对应的格子（7 8 9 在上方）</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>方向键</translation>
    </message>
    <message>
        <source>Move between the cells</source>
        <translation>在格子之间移动</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格键</translation>
    </message>
    <message>
        <source>Play the cell that has the focus</source>
        <translation>下在焦点所在的格子</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab 键</translation>
    </message>
    <message>
        <source>Move through the controls</source>
        <translation>在各控件之间移动</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Easy</source>
        <extracomment>Above the level slider&apos;s low end, 23 pixels wide: a word of at most five or six letters. It also names level 0, &quot;Level 0, Easy&quot;.</extracomment>
        <translation>简单</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>Above the level slider&apos;s high end, 23 pixels wide: a word of at most five or six letters. It also names level 3, &quot;Level 3, Hard&quot;.</extracomment>
        <translation>困难</translation>
    </message>
    <message>
        <source>Level %1, %2</source>
        <extracomment>A level at an end of the slider: %1 its number, %2 the word at that end (&quot;Easy&quot;, &quot;Hard&quot;).</extracomment>
        <translation>%1 级，%2</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>%1 级</translation>
    </message>
    <message>
        <source>takes the centre, then plays along rows and columns; stronger than level 1, weaker than levels 2 and 3</source>
        <translation>先占中心，然后沿着行和列下；强于 1 级，弱于 2 级和 3 级</translation>
    </message>
    <message>
        <source>takes the first free cell, reading from the top left; the weakest level</source>
        <translation>从左上角起按阅读顺序取第一个空格；最弱的级别</translation>
    </message>
    <message>
        <source>blocks your lines, and takes a corner when it holds the centre; stronger than levels 0 and 1</source>
        <translation>堵住您的连线，并在占据中心时取一个角；强于 0 级和 1 级</translation>
    </message>
    <message>
        <source>completes its own lines, then blocks yours; the strongest level</source>
        <translation>先完成自己的连线，再堵住您的连线；最强的级别</translation>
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
        <translation>正在构建棋盘……</translation>
    </message>
    <message>
        <source>Perfect play</source>
        <extracomment>A line of the computer&apos;s log while &quot;Never lose&quot; is on, in place of its strategies&apos; lines.</extracomment>
        <translation>完美下法</translation>
    </message>
    <message>
        <source>Low Lewel Choice: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>低级别选择：%1-%2</translation>
    </message>
    <message>
        <source>Check &quot;Nonsenese&quot; stragety: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>检查“乱下”策略：%1-%2</translation>
    </message>
    <message>
        <source>~ Starting Specialstragety ~</source>
        <translation>~ 启动特殊策略 ~</translation>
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
        <translation>~ 启动防守 ~</translation>
    </message>
    <message>
        <source>Checking Strategy %1 for leaks</source>
        <extracomment>%1 is a row of the board, which the log calls a strategy.</extracomment>
        <translation>正在检查策略 %1 有无漏洞</translation>
    </message>
    <message>
        <source>Checking Row %1 for leaks</source>
        <extracomment>%1 is a column of the board, which the log calls a row.</extracomment>
        <translation>正在检查第 %1 行有无漏洞</translation>
    </message>
    <message>
        <source>Leak in Row%1 found</source>
        <extracomment>%1 is the row or the column that was checked.</extracomment>
        <translation>在第 %1 行发现漏洞</translation>
    </message>
    <message>
        <source>Checking Strategy 11-22-33 for leaks</source>
        <translation>正在检查策略 11-22-33 有无漏洞</translation>
    </message>
    <message>
        <source>Leak in Stragety 11-22-33 found!</source>
        <translation>在策略 11-22-33 中发现漏洞！</translation>
    </message>
    <message>
        <source>Checking Strategy 13-22-33 for leaks</source>
        <translation>正在检查策略 13-22-33 有无漏洞</translation>
    </message>
    <message>
        <source>Possibility to defend in: %1</source>
        <extracomment>%1 is the free cell&apos;s place in its row or column.</extracomment>
        <translation>可防守位置：%1</translation>
    </message>
    <message>
        <source>Possibility to defend in: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>可防守位置：%1-%2</translation>
    </message>
    <message>
        <source>~ No need of defence ~</source>
        <translation>~ 无需防守 ~</translation>
    </message>
    <message>
        <source>~ Starting Cross strageties ~</source>
        <translation>~ 启动“交叉”策略 ~</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 13-22-31 inizialised:</source>
        <translation>“交叉”策略 13-22-31 已初始化：</translation>
    </message>
    <message>
        <source>Playing Stragety 13-22-31</source>
        <translation>执行策略 13-22-31</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 13-22-31 canceled!</source>
        <translation>“交叉”策略 13-22-31 已取消！</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 31-13-13 inizialised:</source>
        <translation>“交叉”策略 31-13-13 已初始化：</translation>
    </message>
    <message>
        <source>Playing Stragety 31-13-13</source>
        <translation>执行策略 31-13-13</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 31-13-13 canceled</source>
        <translation>“交叉”策略 31-13-13 已取消</translation>
    </message>
    <message>
        <source>Stragety 33-11-11 inizialised:</source>
        <translation>策略 33-11-11 已初始化：</translation>
    </message>
    <message>
        <source>Playing Stragety 11-22-33</source>
        <translation>执行策略 11-22-33</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 33-11-11 canceled</source>
        <translation>“交叉”策略 33-11-11 已取消</translation>
    </message>
    <message>
        <source>Stragety 11-33-33 inizialised:</source>
        <translation>策略 11-33-33 已初始化：</translation>
    </message>
    <message>
        <source>Playing Stragety 11-33-33</source>
        <translation>执行策略 11-33-33</translation>
    </message>
    <message>
        <source>~ Cross-Stragety failed! ~</source>
        <translation>~ “交叉”策略失败！ ~</translation>
    </message>
    <message>
        <source>~ Starting stragety &quot;Horizontal&quot; ~</source>
        <translation>~ 启动“横向”策略 ~</translation>
    </message>
    <message>
        <source>Playing stragety &quot;Horizontal&quot; in %1</source>
        <extracomment>%1 is a row of the board.</extracomment>
        <translation>执行“横向”策略：%1</translation>
    </message>
    <message>
        <source>~ Stragety &quot;Horizontal&quot; failed ~</source>
        <translation>~ “横向”策略失败 ~</translation>
    </message>
    <message>
        <source>~ Begin stragety &quot;Vertical&quot; ~</source>
        <translation>~ 开始“纵向”策略 ~</translation>
    </message>
    <message>
        <source>Playing Stragety &quot;Vertical&quot; in %1</source>
        <extracomment>%1 is a column of the board.</extracomment>
        <translation>执行“纵向”策略：%1</translation>
    </message>
    <message>
        <source>~ Strategy &quot;Vertical&quot; failed ~</source>
        <translation>~ “纵向”策略失败 ~</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Fild is already occupied!</source>
        <extracomment>A click on a cell that already holds a mark.</extracomment>
        <translation>该格已被占用！</translation>
    </message>
    <message>
        <source>The game has ended!</source>
        <extracomment>A click on the board after the game has ended.</extracomment>
        <translation>本局已结束！</translation>
    </message>
    <message>
        <source>A new game will be started!</source>
        <translation>即将开始新游戏！</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>Board</source>
        <translation>棋盘</translation>
    </message>
    <message>
        <source>Computer&apos;s log</source>
        <translation>电脑的日志</translation>
    </message>
    <message>
        <source>Computer&apos;s log, up and down</source>
        <translation>电脑的日志，上下滚动</translation>
    </message>
    <message>
        <source>Computer&apos;s log, left and right</source>
        <translation>电脑的日志，左右滚动</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a free cell holds.</extracomment>
        <translation>空</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell of the board; %3 is its mark or &quot;empty&quot;.</extracomment>
        <translation>第 %1 行第 %2 列：%3</translation>
    </message>
    <message>
        <source>placed by the computer</source>
        <translation>由电脑放置</translation>
    </message>
    <message>
        <source>Winning line, %1</source>
        <translation>获胜连线，%1</translation>
    </message>
    <message>
        <source>Winning line</source>
        <translation>获胜连线</translation>
    </message>
    <message>
        <source>No result yet</source>
        <translation>尚无结果</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <translation>结果：%1</translation>
    </message>
    <message>
        <source>Next mark: %1</source>
        <translation>下一个符号：%1</translation>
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
        <translation>连成了自己的一条线：第 %1 行</translation>
    </message>
    <message>
        <source>Completed its own line: column %1</source>
        <translation>连成了自己的一条线：第 %1 列</translation>
    </message>
    <message>
        <source>Completed a line at %1 and won</source>
        <translation>在%1连成一线，获胜</translation>
    </message>
    <message>
        <source>Blocked your line in row %1 at column %2</source>
        <translation>堵住了您在第 %1 行的连线，下在第 %2 列</translation>
    </message>
    <message>
        <source>Blocked your line in column %1 at row %2</source>
        <translation>堵住了您在第 %1 列的连线，下在第 %2 行</translation>
    </message>
    <message>
        <source>Blocked your line on the diagonal from top left at %1</source>
        <translation>堵住了您在左上到右下对角线上的连线，下在%1</translation>
    </message>
    <message>
        <source>Blocked your line on the diagonal from top right at %1</source>
        <translation>堵住了您在右上到左下对角线上的连线，下在%1</translation>
    </message>
    <message>
        <source>Took the corner at %1: its opposite corner was free</source>
        <translation>占了%1的角：它对面的角是空的</translation>
    </message>
    <message>
        <source>Took the corner at %1</source>
        <translation>占了%1的角</translation>
    </message>
    <message>
        <source>Took the corner at %1: it already held the opposite corner, at %2</source>
        <translation>占了%1的角：它已占据对面的角，即%2</translation>
    </message>
    <message>
        <source>Started on row %1, which was empty: %2</source>
        <translation>从空着的第 %1 行开始：%2</translation>
    </message>
    <message>
        <source>Built on its own mark in column %1: %2</source>
        <translation>在第 %1 列接着自己的符号下：%2</translation>
    </message>
    <message>
        <source>Built on its own mark in row %1: %2</source>
        <translation>在第 %1 行接着自己的符号下：%2</translation>
    </message>
    <message>
        <source>Perfect play: won at %1</source>
        <translation>完美下法：在%1获胜</translation>
    </message>
    <message>
        <source>Perfect play: kept the win</source>
        <translation>完美下法：保住了胜局</translation>
    </message>
    <message>
        <source>Perfect play: held out as long as it could</source>
        <translation>完美下法：尽可能地拖延了败局</translation>
    </message>
    <message>
        <source>Perfect play: kept the draw</source>
        <translation>完美下法：保住了平局</translation>
    </message>
    <message>
        <source>The board was full: it placed nothing</source>
        <translation>棋盘已满：什么也没下</translation>
    </message>
    <message>
        <source>At level 1 it takes the first free cell: %1</source>
        <translation>1 级时取第一个空格：%1</translation>
    </message>
    <message>
        <source>Took the centre: it was free</source>
        <translation>占了中心：中心是空的</translation>
    </message>
    <message>
        <source>Took the first free cell, %1: nothing else applied</source>
        <translation>下在第一个空格（%1）：其他策略都不适用</translation>
    </message>
    <message>
        <source>first free cell</source>
        <translation>第一个空格</translation>
    </message>
    <message>
        <source>completion</source>
        <translation>完成连线</translation>
    </message>
    <message>
        <source>defence</source>
        <translation>防守</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>中心</translation>
    </message>
    <message>
        <source>cross</source>
        <translation>交叉</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>横向</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>纵向</translation>
    </message>
    <message>
        <source>last resort</source>
        <translation>最后手段</translation>
    </message>
    <message>
        <source>perfect play</source>
        <translation>完美下法</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>A mistake: you could have won at once at %1, completing %2</source>
        <translation>失误：您本可以下在%1立即获胜，连成%2</translation>
    </message>
    <message>
        <source>A mistake: it could have won at once at %1, completing %2</source>
        <translation>失误：它本可以下在%1立即获胜，连成%2</translation>
    </message>
    <message>
        <source>A mistake: %3 could have won at once at %1, completing %2</source>
        <translation>失误：%3 本可以下在%1立即获胜，连成%2</translation>
    </message>
    <message>
        <source>A mistake: the computer threatened %1, and only %2 stopped it</source>
        <translation>失误：电脑威胁要连成%1，只有下在%2才能堵住</translation>
    </message>
    <message>
        <source>A mistake: you threatened %1, and only %2 stopped it</source>
        <translation>失误：您威胁要连成%1，只有下在%2才能堵住</translation>
    </message>
    <message>
        <source>A mistake: %3 threatened %1, and only %2 stopped it</source>
        <translation>失误：%3 威胁要连成%1，只有下在%2才能堵住</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>失误：此后电脑可以下在%1，同时形成两条连线（%2和%3），而对方只能堵住其中一条</translation>
    </message>
    <message>
        <source>A mistake: after this you could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>失误：此后您可以下在%1，同时形成两条连线（%2和%3），而对方只能堵住其中一条</translation>
    </message>
    <message>
        <source>A mistake: after this %4 could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>失误：此后 %4 可以下在%1，同时形成两条连线（%2和%3），而对方只能堵住其中一条</translation>
    </message>
    <message>
        <source>A mistake: after this the game can only be drawn; %1 would have kept the win</source>
        <translation>失误：此后只能打成平局；下在%1本可保住胜局</translation>
    </message>
    <message>
        <source>A mistake: after this you could force a win; %1 would have kept the win</source>
        <translation>失误：此后您可以确保获胜；下在%1本可保住胜局</translation>
    </message>
    <message>
        <source>A mistake: after this you could force a win; %1 would have held the draw</source>
        <translation>失误：此后您可以确保获胜；下在%1本可守住平局</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could force a win; %1 would have kept the win</source>
        <translation>失误：此后电脑可以确保获胜；下在%1本可保住胜局</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could force a win; %1 would have held the draw</source>
        <translation>失误：此后电脑可以确保获胜；下在%1本可守住平局</translation>
    </message>
    <message>
        <source>A mistake: after this %2 could force a win; %1 would have kept the win</source>
        <translation>失误：此后 %2 可以确保获胜；下在%1本可保住胜局</translation>
    </message>
    <message>
        <source>A mistake: after this %2 could force a win; %1 would have held the draw</source>
        <translation>失误：此后 %2 可以确保获胜；下在%1本可守住平局</translation>
    </message>
    <message>
        <source>Completed %1 and won</source>
        <translation>连成%1，获胜</translation>
    </message>
    <message>
        <source>Made two lines at once, %1 and %2: only one can be blocked</source>
        <translation>同时形成两条连线（%1和%2）：对方只能堵住其中一条</translation>
    </message>
    <message>
        <source>Set up two lines at once: once %1 is blocked at %2, a mark at %3 makes two</source>
        <translation>布下双线：一旦%1在%2被堵住，在%3再下一个符号就能同时形成两条连线</translation>
    </message>
    <message>
        <source>Kept the win</source>
        <translation>保住了胜局</translation>
    </message>
    <message>
        <source>Kept the draw: the only move that did</source>
        <translation>保住了平局：唯一能做到的一步</translation>
    </message>
    <message>
        <source>Kept the draw</source>
        <translation>保住了平局</translation>
    </message>
    <message>
        <source>The game was already lost</source>
        <translation>这局已经输定了</translation>
    </message>
    <message>
        <source>Result: a draw, the board full and no line complete</source>
        <translation>结果：平局，棋盘已满且没有连成的线</translation>
    </message>
    <message>
        <source>Result: you won, completing %1 at %2, after two lines at once at %3</source>
        <translation>结果：您获胜，在%2连成%1，此前在%3同时形成了两条连线</translation>
    </message>
    <message>
        <source>Result: you won, completing %1 at %2</source>
        <translation>结果：您获胜，在%2连成%1</translation>
    </message>
    <message>
        <source>Result: the computer won, completing %1 at %2, after two lines at once at %3</source>
        <translation>结果：电脑获胜，在%2连成%1，此前在%3同时形成了两条连线</translation>
    </message>
    <message>
        <source>Result: the computer won, completing %1 at %2</source>
        <translation>结果：电脑获胜，在%2连成%1</translation>
    </message>
    <message>
        <source>Result: %4 won, completing %1 at %2, after two lines at once at %3</source>
        <translation>结果：%4 获胜，在%2连成%1，此前在%3同时形成了两条连线</translation>
    </message>
    <message>
        <source>Result: %3 won, completing %1 at %2</source>
        <translation>结果：%3 获胜，在%2连成%1</translation>
    </message>
</context>
<context>
    <name>ReasoningWindow</name>
    <message>
        <source>Move %1: the computer played %2 in %3 at level %4, strategy: %5</source>
        <translation>第 %1 步：电脑以 %4 级在%3下了 %2，策略：%5</translation>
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
        <translation>本局的第一个失误</translation>
    </message>
    <message>
        <source>Computer&apos;s reasoning</source>
        <translation>电脑的思路</translation>
    </message>
    <message>
        <source>On each small board: the cell played is framed, the cells the computer weighed are shaded, and a better cell is drawn dashed.</source>
        <translation>每个小棋盘上：所下的格子带边框，电脑考虑过的格子带阴影，更好的格子用虚线画出。</translation>
    </message>
    <message>
        <source>&amp;Show the log&apos;s lines</source>
        <translation>显示日志行(&amp;S)</translation>
    </message>
    <message>
        <source>Each card with the lines the computer wrote to its log for that move</source>
        <translation>在每张卡片中附上电脑在这一步写入日志的各行</translation>
    </message>
    <message>
        <source>Moves of this game</source>
        <translation>本局的各步</translation>
    </message>
    <message>
        <source>Human VS Human: the computer does not play</source>
        <translation>双人对战：电脑不参与</translation>
    </message>
    <message>
        <source>Human VS CPU, the computer playing perfectly: Never lose</source>
        <translation>对战电脑，电脑下出完美棋步：永不落败</translation>
    </message>
    <message>
        <source>Human VS CPU, the computer at level %1</source>
        <translation>对战电脑，电脑为 %1 级</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1. The game&apos;s first mistake</source>
        <translation>%1. 本局的第一个失误</translation>
    </message>
    <message>
        <source>No moves yet in this game.</source>
        <translation>本局还没有下过一步。</translation>
    </message>
    <message>
        <source>No mistake so far: every move kept what the position held.</source>
        <translation>目前没有失误：每一步都保住了局面原有的结果。</translation>
    </message>
    <message>
        <source>The first mistake: move %1, %2 in %3.</source>
        <translation>第一个失误：第 %1 步，%2 下在%3。</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>%1 has won</source>
        <extracomment>The result, in large letters under the board; %1 is the mark &quot;X&quot; or &quot;O&quot;.</extracomment>
        <translation>%1 获胜</translation>
    </message>
    <message>
        <source>Nobody has won</source>
        <translation>无人获胜</translation>
    </message>
    <message>
        <source>%1 has won!</source>
        <extracomment>The result between two people, in large letters under the board; %1 is the mark &quot;X&quot; or &quot;O&quot;.</extracomment>
        <translation>%1 获胜！</translation>
    </message>
    <message>
        <source>Nobody has won!</source>
        <translation>无人获胜！</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>Against the computer</source>
        <translation>对战电脑</translation>
    </message>
    <message>
        <source>Between two people</source>
        <translation>双人对战</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A row of the score as a screen reader reads it: %1 the row (&quot;Level 3, Hard&quot;), %2 its first count (&quot;you won 1&quot;).</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>战绩</translation>
    </message>
    <message>
        <source>You won</source>
        <translation>您获胜</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>平局</translation>
    </message>
    <message>
        <source>The computer won</source>
        <translation>电脑获胜</translation>
    </message>
    <message>
        <source>Never lose</source>
        <extracomment>The score&apos;s row of the games played while &quot;Never lose&quot; was on.</extracomment>
        <translation>永不落败</translation>
    </message>
    <message>
        <source>X won</source>
        <translation>X 获胜</translation>
    </message>
    <message>
        <source>O won</source>
        <translation>O 获胜</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>局数</translation>
    </message>
    <message>
        <source>you won %1</source>
        <extracomment>A count of the score, read aloud: &quot;you won 1&quot;.</extracomment>
        <translation>您获胜 %1</translation>
    </message>
    <message>
        <source>drawn %1</source>
        <extracomment>A count of the score, read aloud: &quot;drawn 0&quot;.</extracomment>
        <translation>平局 %1</translation>
    </message>
    <message>
        <source>the computer won %1</source>
        <extracomment>A count of the score, read aloud: &quot;the computer won 0&quot;.</extracomment>
        <translation>电脑获胜 %1</translation>
    </message>
    <message>
        <source>X won %1</source>
        <extracomment>A count of the score, read aloud: &quot;X won 1&quot;.</extracomment>
        <translation>X 获胜 %1</translation>
    </message>
    <message>
        <source>O won %1</source>
        <extracomment>A count of the score, read aloud: &quot;O won 0&quot;.</extracomment>
        <translation>O 获胜 %1</translation>
    </message>
    <message>
        <source>&amp;Reset scores</source>
        <extracomment>The score dialog&apos;s button; &amp; marks its access letter.</extracomment>
        <translation>重置战绩(&amp;R)</translation>
    </message>
    <message>
        <source>Reset scores</source>
        <translation>重置战绩</translation>
    </message>
    <message>
        <source>Set every count of the score back to 0? This cannot be undone.</source>
        <translation>要将战绩中的所有计数归零吗？此操作无法撤销。</translation>
    </message>
    <message>
        <source>The score is reset: every count is 0.</source>
        <translation>战绩已重置：所有计数均为 0。</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quoxel: the settings in %1 are not a regular file; the game starts as new and leaves it as it is</source>
        <translation>quoxel：%1 中的设置不是普通文件；游戏将以初始状态启动，并保持该文件不变</translation>
    </message>
    <message>
        <source>quoxel: the settings in %1 are larger than the game ever writes; the game starts as new and leaves them as they are</source>
        <translation>quoxel：%1 中的设置超出了游戏可能写入的大小；游戏将以初始状态启动，并保持其原样</translation>
    </message>
    <message>
        <source>quoxel: cannot read the settings in %1; the game starts as new</source>
        <translation>quoxel：无法读取 %1 中的设置；游戏将以初始状态启动</translation>
    </message>
    <message>
        <source>quoxel: cannot keep the settings in %1 (%2); the change is not saved</source>
        <translation>quoxel：无法在 %1 中保存设置（%2）；此次更改未保存</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>%1, row %2 column %3</source>
        <extracomment>A mark just written; %1 is &quot;X&quot; or &quot;O&quot;, %2 and %3 the cell&apos;s row and column.</extracomment>
        <translation>%1，第 %2 行第 %3 列</translation>
    </message>
    <message>
        <source>Computer: %1, row %2 column %3</source>
        <extracomment>The computer&apos;s reply; %1 is &quot;X&quot; or &quot;O&quot;, %2 and %3 the cell&apos;s row and column.</extracomment>
        <translation>电脑：%1，第 %2 行第 %3 列</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>平局</translation>
    </message>
    <message>
        <source>The computer wins: %1</source>
        <translation>电脑获胜：%1</translation>
    </message>
    <message>
        <source>You win: %1</source>
        <translation>您获胜：%1</translation>
    </message>
    <message>
        <source>%1 wins: %2</source>
        <translation>%1 获胜：%2</translation>
    </message>
    <message>
        <source>%1 to play</source>
        <translation>轮到 %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>Row %1: %2, %3, %4</source>
        <translation>第 %1 行：%2，%3，%4</translation>
    </message>
    <message>
        <source>Hint: %1. Played well from here, this wins</source>
        <extracomment>A hint where the side to move can force a win; %1 is the cell.</extracomment>
        <translation>提示：%1。此后下法得当即可获胜</translation>
    </message>
    <message>
        <source>Hint: %1. The game is lost against best play; this holds out longest</source>
        <extracomment>A hint where best play by the other side wins whatever is played; %1 is the cell.</extracomment>
        <translation>提示：%1。对方下法最佳时本局必输；这一步能坚持最久</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>提示：%1</translation>
    </message>
    <message>
        <source>No hint: the game is over</source>
        <translation>无提示：本局已结束</translation>
    </message>
    <message>
        <source>No hint: the board is full</source>
        <translation>无提示：棋盘已满</translation>
    </message>
    <message>
        <source>Nothing has been said yet</source>
        <translation>尚未播报任何内容</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <extracomment>%1 is the marks taken back: &quot;X, row 2 column 2; O, row 1 column 1&quot;.</extracomment>
        <translation>已撤销：%1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <extracomment>%1 is the marks put back: &quot;X, row 2 column 2; O, row 1 column 1&quot;.</extracomment>
        <translation>已重做：%1</translation>
    </message>
    <message>
        <source>%1: on</source>
        <extracomment>%1 is an option of the menu, just ticked: &quot;Never lose: on&quot;.</extracomment>
        <translation>%1：已开启</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>%1 is an option of the menu, just unticked: &quot;Never lose: off&quot;.</extracomment>
        <translation>%1：已关闭</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>第 %1 行第 %2 列</translation>
    </message>
    <message>
        <source>diagonal from top left</source>
        <translation>左上到右下的对角线</translation>
    </message>
    <message>
        <source>diagonal from top right</source>
        <translation>右上到左下的对角线</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>第 %1 行</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>第 %1 列</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Your settings and score cannot be kept: %1. The game goes on, and tries again at each change.</source>
        <translation>无法保存您的设置和战绩：%1。游戏照常进行，并会在每次更改时重试。</translation>
    </message>
    <message>
        <source>Your settings and score are kept again.</source>
        <translation>您的设置和战绩已恢复保存。</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>Right-click or press the Menu key for the menu</source>
        <translation>右键单击或按菜单键打开菜单</translation>
    </message>
    <message>
        <source>Two people take turns at this window</source>
        <translation>两人在此窗口轮流下棋</translation>
    </message>
    <message>
        <source>You play against the computer</source>
        <translation>您与电脑对战</translation>
    </message>
    <message>
        <source>The computer makes the first move of every new game; a change starts a new game</source>
        <translation>每局新游戏都由电脑下第一步；更改此项会开始新游戏</translation>
    </message>
    <message>
        <source>Start a new game; Undo brings this one back</source>
        <translation>开始新游戏；“撤销”可恢复当前这局</translation>
    </message>
    <message>
        <source>The computer&apos;s reasoning in this game, line by line</source>
        <translation>本局中电脑的思路，逐行列出</translation>
    </message>
    <message>
        <source>The mark the next move writes</source>
        <translation>下一步要写下的符号</translation>
    </message>
    <message>
        <source>The level does not apply while &quot;Never lose&quot; is on: the computer plays perfectly</source>
        <translation>开启“永不落败”时级别不起作用：电脑会下出完美棋步</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Spiel</source>
        <extracomment>The title of the group of options beside the board (the English text is German for &quot;game&quot;).</extracomment>
        <translation>游戏</translation>
    </message>
    <message>
        <source>Human VS Human</source>
        <extracomment>A radio button 121 pixels wide, its circle included.</extracomment>
        <translation>双人对战</translation>
    </message>
    <message>
        <source>Human VS CPU</source>
        <extracomment>A radio button 97 pixels wide, its circle included.</extracomment>
        <translation>对战电脑</translation>
    </message>
    <message>
        <source>CPU starts</source>
        <extracomment>A check box 89 pixels wide, its box included: the computer makes the first move of every game.</extracomment>
        <translation>电脑先手</translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>Above the computer&apos;s level slider, 29 pixels wide.</extracomment>
        <translation>级别</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>The button that starts a new game.</extracomment>
        <translation>重新开始</translation>
    </message>
    <message>
        <source>Next:</source>
        <extracomment>In large letters before the mark that is played next, 80 pixels wide: a short word.</extracomment>
        <translation>轮到</translation>
    </message>
</context>
</TS>
