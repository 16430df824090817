<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>Actions</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <source>About Quoxel</source>
        <translation>Quoxel について</translation>
    </message>
    <message>
        <source>Noughts and crosses against a friend or the computer.</source>
        <translation>友達やCPUと対戦できる三目並べです。</translation>
    </message>
    <message>
        <source>MIT licence. Copyright (c) 2026 The Quoxel developers.</source>
        <translation>MITライセンス。Copyright (c) 2026 Quoxel の開発者。</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>新しいゲーム(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>ヒント(&amp;H)</translation>
    </message>
    <message>
        <source>Read the &amp;board</source>
        <translation>盤面を読み上げる(&amp;B)</translation>
    </message>
    <message>
        <source>Sa&amp;y that again</source>
        <translation>もう一度読み上げる(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;Computer&apos;s reasoning</source>
        <translation>CPUの思考(&amp;C)</translation>
    </message>
    <message>
        <source>Show the computer&apos;s &amp;last move</source>
        <translation>CPUの最後の手を表示(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Pause before the computer replies</source>
        <translation>CPUが打つ前に少し待つ(&amp;P)</translation>
    </message>
    <message>
        <source>Ne&amp;ver lose</source>
        <translation>絶対に負けない(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Score</source>
        <translation>成績(&amp;S)</translation>
    </message>
    <message>
        <source>Re&amp;member my settings</source>
        <translation>設定を記憶する(&amp;M)</translation>
    </message>
    <message>
        <source>Ho&amp;w to play</source>
        <translation>遊び方(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation>キーボードショートカット(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;About Quoxel</source>
        <translation>Quoxel について(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>Open this window&apos;s menu</source>
        <translation>このウィンドウのメニューを開く</translation>
    </message>
    <message>
        <source>R&amp;edo</source>
        <translation>やり直す(&amp;E)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Widget style: Fusion, Windows, ...</source>
        <translation>ウィジェットのスタイル: Fusion、Windows など</translation>
    </message>
    <message>
        <source>A Qt style sheet for the window.</source>
        <translation>ウィンドウに使うQtスタイルシート。</translation>
    </message>
    <message>
        <source>Print how many widgets were left at exit.</source>
        <translation>終了時に残っていたウィジェットの数を表示します。</translation>
    </message>
    <message>
        <source>Noughts and crosses against a friend or the computer.</source>
        <translation>友達やCPUと対戦できる三目並べです。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>予期しない引数「%1」です。</translation>
    </message>
    <message>
        <source>quoxel: %1 Try &apos;quoxel --help&apos;.</source>
        <translation>quoxel: %1 詳しくは「quoxel --help」を参照してください。</translation>
    </message>
    <message>
        <source>the platform %1 with no display (DISPLAY is not set)</source>
        <extracomment>A platform tried, put after &quot;with&quot; in &quot;quoxel: cannot open a window with %1&quot;.</extracomment>
        <translation>ディスプレイのないプラットフォーム %1（環境変数 DISPLAY が設定されていません）</translation>
    </message>
    <message>
        <source>the platform %1 on the display %2</source>
        <extracomment>A platform tried, %2 the display&apos;s name (&quot;:0&quot;, &quot;wayland-0&quot;).</extracomment>
        <translation>ディスプレイ %2 上のプラットフォーム %1</translation>
    </message>
    <message>
        <source>the platform %1</source>
        <translation>プラットフォーム %1</translation>
    </message>
    <message>
        <source>%1, nor with %2</source>
        <extracomment>Two or more platforms tried: %1 those before (itself this text where three were tried), %2 the next one.</extracomment>
        <translation>%1、および%2</translation>
    </message>
    <message>
        <source>quoxel: cannot open a window with %1</source>
        <translation>quoxel: 次の環境ではウィンドウを開けません: %1</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a scale factor from 0.1 to 10; ignored</source>
        <translation>quoxel: %1=%2 は 0.1～10 の拡大率ではありません。無視します</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a list of scale factors from 0.1 to 10; ignored</source>
        <translation>quoxel: %1=%2 は 0.1～10 の拡大率のリストではありません。無視します</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a DPI from 10 to 960; ignored</source>
        <translation>quoxel: %1=%2 は 10～960 の DPI 値ではありません。無視します</translation>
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
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>Two sides write X and O on the board in turn. The first to fill a row, a column or a diagonal with its mark wins; a full board without such a line is a draw, &quot;Nobody has won&quot;.</source>
        <translation>両者が交互に盤面へXとOを書き込みます。自分のマークで行、列、対角線のいずれかを先に埋めた方が勝ちです。そのような並びができないまま盤面が埋まると引き分けで、「勝者なし」と表示されます。</translation>
    </message>
    <message>
        <source>Click a free cell, or press its digit (1 to 9 in reading order, the keypad as it is laid out), to write the mark shown after &quot;Next:&quot;. A taken cell, or a click once the game is over, is answered by a message and changes nothing.</source>
        <translation>空いているマスをクリックするか、その数字キー（読む順に1～9、テンキーは配置どおり）を押すと、「次：」の後に表示されているマークが書き込まれます。埋まっているマスをクリックしたり、ゲーム終了後にクリックしたりしても、メッセージが出るだけで何も変わりません。</translation>
    </message>
    <message>
        <source>Against the computer or a friend</source>
        <translation>CPUまたは友達と対戦</translation>
    </message>
    <message>
        <source>&quot;Human VS CPU&quot;, the mode at start: you play against the computer, which answers each of your moves at once. &quot;Human VS Human&quot;: two people take turns at this window. The mode can change in the middle of a game; the board stays.</source>
        <translation>「人 対 CPU」は起動時のモードで、CPUと対戦します。CPUはあなたの手にすぐ応じます。「人 対 人」では、2人がこのウィンドウで交互に打ちます。モードはゲームの途中でも切り替えられ、盤面はそのまま残ります。</translation>
    </message>
    <message>
        <source>The levels</source>
        <translation>難度</translation>
    </message>
    <message>
        <source>The slider sets how the computer plays, from &quot;Easy&quot; (level 0) to &quot;Hard&quot; (level 3, the level at start):</source>
        <translation>スライダーで、「初級」（難度0）から「上級」（難度3、起動時の難度）までCPUの打ち方を設定します：</translation>
    </message>
    <message>
        <source>Who starts, and with which mark</source>
        <translation>どちらが先に、どのマークで打つか</translation>
    </message>
    <message>
        <source>&quot;Reset&quot;, or %1, starts a new game. It opens with the mark the last game ended on, so the next game may start with O rather than X: the mark after &quot;Next:&quot; is the one the first move writes.</source>
        <translation>「リセット」または%1で新しいゲームを始めます。新しいゲームは前のゲームが終わったときのマークから始まるので、XではなくOから始まることもあります。「次：」の後のマークが、最初の手で書き込まれるマークです。</translation>
    </message>
    <message>
        <source>When &quot;CPU starts&quot; is ticked, the computer makes the first move of every new game. Ticking or unticking it starts a new game.</source>
        <translation>「CPU先手」にチェックを入れると、新しいゲームのたびにCPUが最初の手を打ちます。チェックを入れたり外したりすると、新しいゲームが始まります。</translation>
    </message>
    <message>
        <source>The log and the computer&apos;s reasoning</source>
        <translation>ログとCPUの思考</translation>
    </message>
    <message>
        <source>The box at the bottom is the computer&apos;s log: as it moves, it lists the strategies it tries, drops or plays, in its own words, and a last line &quot;Anylse:&quot; or &quot;Analyse:&quot; with the board read as a number.</source>
        <translation>下の欄はCPUのログです。CPUは手を打つたびに、試した戦略、やめた戦略、実行した戦略を独自の言葉で並べ、最後に盤面を1つの数として読んだ「分析：」の行を出します。</translation>
    </message>
    <message>
        <source>The log names a cell by two digits, its row and then its column: &quot;13&quot; is row 1, column 3. Its defence lines check the rows as &quot;Strategy 1&quot; to &quot;Strategy 3&quot; and the columns as &quot;Row 1&quot; to &quot;Row 3&quot;, so &quot;Leak in Row2 found&quot; may mean row 2 or column 2; the reasoning window says which, in plain words.</source>
        <translation>ログではマスを2桁の数字で表します。先が行、後が列で、「13」は1行3列です。防御のログでは、行を「戦略1」～「戦略3」、列を「行1」～「行3」として調べます。そのため「行2に穴を発見」は2行目のことも2列目のこともあります。どちらなのかは「CPUの思考」ウィンドウが分かりやすい言葉で示します。</translation>
    </message>
    <message>
        <source>&quot;Computer&apos;s reasoning&quot; (%1) tells the game in a window of its own, move by move: the level and the strategy of each of the computer&apos;s marks, the cells it weighed, and whether each move, yours too, kept the win or the draw, with the idea behind it: a win missed, a threat not blocked, two lines at once made or allowed, the only move that held the draw. Its last card tells how the game ended.</source>
        <translation>「CPUの思考」（%1）は、ゲームを専用のウィンドウで1手ずつ振り返ります。CPUが打った各マークの難度と戦略、CPUが検討したマス、そしてあなたの手も含めて各手が勝ちや引き分けを保てたかどうかを、その理由とともに示します。理由とは、逃した勝ち、防がなかった脅威、同時に2つのラインを作ったこと（または作らせたこと）、引き分けを保てた唯一の手などです。最後のカードには、ゲームがどう終わったかが書かれています。</translation>
    </message>
    <message>
        <source>Help while you play</source>
        <translation>プレイ中のヘルプ</translation>
    </message>
    <message>
        <source>%1 gives a hint: the focus moves to the best cell for the side to move, which is ringed until the next move, and a note at the cell names it, with what best play holds from there when it is a win or a loss.</source>
        <translation>%1でヒントを表示します。フォーカスが手番の側にとって最善のマスに移り、そのマスは次の手まで丸で囲まれます。マスのそばの注釈がそのマスの位置を伝え、そこから互いに最善を尽くして勝ちか負けかが決まる場合は、それも伝えます。</translation>
    </message>
    <message>
        <source>%1 undoes: against the computer your move and its reply, between people one mark; after a new game it brings the last game back whole. %2 redoes.</source>
        <translation>%1で元に戻します。CPUとの対戦ではあなたの手とCPUの応手を、2人の対戦ではマーク1つを戻します。新しいゲームを始めた直後なら、前のゲームを丸ごと戻します。%2でやり直します。</translation>
    </message>
    <message>
        <source>&quot;Score&quot; (%1) shows the wins, draws and losses against the computer at each level, and the games between two people.</source>
        <translation>「成績」（%1）には、難度ごとのCPUとの対戦の勝ち・引き分け・負けと、2人の対戦の結果が表示されます。</translation>
    </message>
    <message>
        <source>&quot;Never lose&quot;, in the menu, has the computer play perfectly, so that it never loses: a partner to learn against. The level slider is set aside while it is on, and its games count in a row of their own in the score.</source>
        <translation>メニューの「絶対に負けない」をオンにすると、CPUは完璧に打ち、決して負けません。練習相手にぴったりです。オンの間は難度のスライダーは使われず、そのゲームは成績の別の行に数えられます。</translation>
    </message>
    <message>
        <source>%1 reads the whole board row by row, and %2 says the last announcement again, to a screen reader and as a note over the board.</source>
        <translation>%1で盤面全体を1行ずつ読み上げ、%2で直前の読み上げをもう一度伝えます。どちらもスクリーンリーダーと盤面上の注釈に出ます。</translation>
    </message>
    <message>
        <source>The menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Right-click anywhere in the window but the log, or press the Menu key or %1, for the window&apos;s menu: a new game, undo and redo, the hint, the computer&apos;s reasoning, the options, the score, this help and the list of keys.</source>
        <translation>ログ以外のウィンドウ内を右クリックするか、メニューキーまたは%1を押すと、ウィンドウのメニューが開きます。新しいゲーム、元に戻す・やり直す、ヒント、CPUの思考、オプション、成績、このヘルプ、キーの一覧があります。</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;: %2</source>
        <extracomment>A line of How to play&apos;s list of keys: %1 the keys, %2 what they do.</extracomment>
        <translation>&lt;b&gt;%1&lt;/b&gt;：%2</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>遊び方</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>1 … 9</source>
        <translation>1～9</translation>
    </message>
    <message>
        <source>Play the cell of that number, in reading order</source>
        <translation>その番号のマスに打つ（読む順）</translation>
    </message>
    <message>
        <source>Keypad 1 … 9</source>
        <translation>テンキーの1～9</translation>
    </message>
    <message>
        <source>Play the cell in the keypad&apos;s layout (7 8 9 on top)</source>
        <translation>テンキーの配置どおりのマスに打つ（上段が7 8 9）</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>矢印キー</translation>
    </message>
    <message>
        <source>Move between the cells</source>
        <translation>マスの間を移動</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>スペース</translation>
    </message>
    <message>
        <source>Play the cell that has the focus</source>
        <translation>フォーカスのあるマスに打つ</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Move through the controls</source>
        <translation>コントロールの間を移動</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Easy</source>
        <extracomment>Above the level slider&apos;s low end, 23 pixels wide: a word of at most five or six letters. It also names level 0, &quot;Level 0, Easy&quot;.</extracomment>
        <translation>初級</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>Above the level slider&apos;s high end, 23 pixels wide: a word of at most five or six letters. It also names level 3, &quot;Level 3, Hard&quot;.</extracomment>
        <translation>上級</translation>
    </message>
    <message>
        <source>Level %1, %2</source>
        <extracomment>A level at an end of the slider: %1 its number, %2 the word at that end (&quot;Easy&quot;, &quot;Hard&quot;).</extracomment>
        <translation>難度%1、%2</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>難度%1</translation>
    </message>
    <message>
        <source>takes the centre, then plays along rows and columns; stronger than level 1, weaker than levels 2 and 3</source>
        <translation>中央を取り、その後は行と列に沿って打ちます。難度1より高く、難度2と3より低い難度です</translation>
    </message>
    <message>
        <source>takes the first free cell, reading from the top left; the weakest level</source>
        <translation>左上から読む順に、最初の空きマスを取ります。最も低い難度です</translation>
    </message>
    <message>
        <source>blocks your lines, and takes a corner when it holds the centre; stronger than levels 0 and 1</source>
        <translation>あなたのラインを防ぎ、中央を取っているときは角を取ります。難度0と1より高い難度です</translation>
    </message>
    <message>
        <source>completes its own lines, then blocks yours; the strongest level</source>
        <translation>自分のラインを完成させ、次にあなたのラインを防ぎます。最も高い難度です</translation>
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
        <translation>盤面を構築中…</translation>
    </message>
    <message>
        <source>Perfect play</source>
        <extracomment>A line of the computer&apos;s log while &quot;Never lose&quot; is on, in place of its strategies&apos; lines.</extracomment>
        <translation>最善手</translation>
    </message>
    <message>
        <source>Low Lewel Choice: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>低難度での選択：%1-%2</translation>
    </message>
    <message>
        <source>Check &quot;Nonsenese&quot; stragety: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>「ナンセンス」戦略をチェック：%1-%2</translation>
    </message>
    <message>
        <source>~ Starting Specialstragety ~</source>
        <translation>~ 特殊戦略を開始 ~</translation>
    </message>
    <message>
        <source>Specialstragety playable in %1 %2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>特殊戦略は%1 %2で実行可能</translation>
    </message>
    <message>
        <source>Specialstragety playable in%1 3</source>
        <extracomment>%1 is the row of a cell in the third column.</extracomment>
        <translation>特殊戦略は%1 3で実行可能</translation>
    </message>
    <message>
        <source>~ Starting defence~</source>
        <translation>~ 防御を開始 ~</translation>
    </message>
    <message>
        <source>Checking Strategy %1 for leaks</source>
        <extracomment>%1 is a row of the board, which the log calls a strategy.</extracomment>
        <translation>戦略%1の穴をチェック中</translation>
    </message>
    <message>
        <source>Checking Row %1 for leaks</source>
        <extracomment>%1 is a column of the board, which the log calls a row.</extracomment>
        <translation>行%1の穴をチェック中</translation>
    </message>
    <message>
        <source>Leak in Row%1 found</source>
        <extracomment>%1 is the row or the column that was checked.</extracomment>
        <translation>行%1に穴を発見</translation>
    </message>
    <message>
        <source>Checking Strategy 11-22-33 for leaks</source>
        <translation>戦略11-22-33の穴をチェック中</translation>
    </message>
    <message>
        <source>Leak in Stragety 11-22-33 found!</source>
        <translation>戦略11-22-33に穴を発見！</translation>
    </message>
    <message>
        <source>Checking Strategy 13-22-33 for leaks</source>
        <translation>戦略13-22-33の穴をチェック中</translation>
    </message>
    <message>
        <source>Possibility to defend in: %1</source>
        <extracomment>%1 is the free cell&apos;s place in its row or column.</extracomment>
        <translation>防御可能な位置：%1</translation>
    </message>
    <message>
        <source>Possibility to defend in: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>防御可能な位置：%1-%2</translation>
    </message>
    <message>
        <source>~ No need of defence ~</source>
        <translation>~ 防御の必要なし ~</translation>
    </message>
    <message>
        <source>~ Starting Cross strageties ~</source>
        <translation>~ 「クロス」戦略を開始 ~</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 13-22-31 inizialised:</source>
        <translation>戦略「クロス」13-22-31を初期化：</translation>
    </message>
    <message>
        <source>Playing Stragety 13-22-31</source>
        <translation>戦略13-22-31を実行中</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 13-22-31 canceled!</source>
        <translation>戦略「クロス」13-22-31を中止！</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 31-13-13 inizialised:</source>
        <translation>戦略「クロス」31-13-13を初期化：</translation>
    </message>
    <message>
        <source>Playing Stragety 31-13-13</source>
        <translation>戦略31-13-13を実行中</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 31-13-13 canceled</source>
        <translation>戦略「クロス」31-13-13を中止</translation>
    </message>
    <message>
        <source>Stragety 33-11-11 inizialised:</source>
        <translation>戦略33-11-11を初期化：</translation>
    </message>
    <message>
        <source>Playing Stragety 11-22-33</source>
        <translation>戦略11-22-33を実行中</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 33-11-11 canceled</source>
        <translation>戦略「クロス」33-11-11を中止</translation>
    </message>
    <message>
        <source>Stragety 11-33-33 inizialised:</source>
        <translation>戦略11-33-33を初期化：</translation>
    </message>
    <message>
        <source>Playing Stragety 11-33-33</source>
        <translation>戦略11-33-33を実行中</translation>
    </message>
    <message>
        <source>~ Cross-Stragety failed! ~</source>
        <translation>~ クロス戦略は失敗！ ~</translation>
    </message>
    <message>
        <source>~ Starting stragety &quot;Horizontal&quot; ~</source>
        <translation>~ 戦略「横」を開始 ~</translation>
    </message>
    <message>
        <source>Playing stragety &quot;Horizontal&quot; in %1</source>
        <extracomment>%1 is a row of the board.</extracomment>
        <translation>戦略「横」を実行中：%1</translation>
    </message>
    <message>
        <source>~ Stragety &quot;Horizontal&quot; failed ~</source>
        <translation>~ 戦略「横」は失敗 ~</translation>
    </message>
    <message>
        <source>~ Begin stragety &quot;Vertical&quot; ~</source>
        <translation>~ 戦略「縦」を開始 ~</translation>
    </message>
    <message>
        <source>Playing Stragety &quot;Vertical&quot; in %1</source>
        <extracomment>%1 is a column of the board.</extracomment>
        <translation>戦略「縦」を実行中：%1</translation>
    </message>
    <message>
        <source>~ Strategy &quot;Vertical&quot; failed ~</source>
        <translation>~ 戦略「縦」は失敗 ~</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Fild is already occupied!</source>
        <extracomment>A click on a cell that already holds a mark.</extracomment>
        <translation>そのマスはもう埋まっています！</translation>
    </message>
    <message>
        <source>The game has ended!</source>
        <extracomment>A click on the board after the game has ended.</extracomment>
        <translation>ゲームは終了しました！</translation>
    </message>
    <message>
        <source>A new game will be started!</source>
        <translation>新しいゲームを始めます！</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>Board</source>
        <translation>盤面</translation>
    </message>
    <message>
        <source>Computer&apos;s log</source>
        <translation>CPUのログ</translation>
    </message>
    <message>
        <source>Computer&apos;s log, up and down</source>
        <translation>CPUのログ（上下）</translation>
    </message>
    <message>
        <source>Computer&apos;s log, left and right</source>
        <translation>CPUのログ（左右）</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a free cell holds.</extracomment>
        <translation>空き</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell of the board; %3 is its mark or &quot;empty&quot;.</extracomment>
        <translation>%1行%2列：%3</translation>
    </message>
    <message>
        <source>placed by the computer</source>
        <translation>CPUが置いたマーク</translation>
    </message>
    <message>
        <source>Winning line, %1</source>
        <translation>勝利ライン：%1</translation>
    </message>
    <message>
        <source>Winning line</source>
        <translation>勝利ライン</translation>
    </message>
    <message>
        <source>No result yet</source>
        <translation>まだ結果はありません</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <translation>結果：%1</translation>
    </message>
    <message>
        <source>Next mark: %1</source>
        <translation>次のマーク：%1</translation>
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
        <translation>自分のラインを完成させました：%1行目</translation>
    </message>
    <message>
        <source>Completed its own line: column %1</source>
        <translation>自分のラインを完成させました：%1列目</translation>
    </message>
    <message>
        <source>Completed a line at %1 and won</source>
        <translation>%1でラインを完成させて勝ちました</translation>
    </message>
    <message>
        <source>Blocked your line in row %1 at column %2</source>
        <translation>%1行目のあなたのラインを%2列目で防ぎました</translation>
    </message>
    <message>
        <source>Blocked your line in column %1 at row %2</source>
        <translation>%1列目のあなたのラインを%2行目で防ぎました</translation>
    </message>
    <message>
        <source>Blocked your line on the diagonal from top left at %1</source>
        <translation>左上からの対角線上のあなたのラインを%1で防ぎました</translation>
    </message>
    <message>
        <source>Blocked your line on the diagonal from top right at %1</source>
        <translation>右上からの対角線上のあなたのラインを%1で防ぎました</translation>
    </message>
    <message>
        <source>Took the corner at %1: its opposite corner was free</source>
        <translation>%1の角を取りました：反対側の角が空いていたため</translation>
    </message>
    <message>
        <source>Took the corner at %1</source>
        <translation>%1の角を取りました</translation>
    </message>
    <message>
        <source>Took the corner at %1: it already held the opposite corner, at %2</source>
        <translation>%1の角を取りました：すでに反対側の角（%2）を取っていたため</translation>
    </message>
    <message>
        <source>Started on row %1, which was empty: %2</source>
        <translation>空いていた%1行目に打ち始めました：%2</translation>
    </message>
    <message>
        <source>Built on its own mark in column %1: %2</source>
        <translation>%1列目の自分のマークに続けて打ちました：%2</translation>
    </message>
    <message>
        <source>Built on its own mark in row %1: %2</source>
        <translation>%1行目の自分のマークに続けて打ちました：%2</translation>
    </message>
    <message>
        <source>Perfect play: won at %1</source>
        <translation>最善手：%1で勝ちました</translation>
    </message>
    <message>
        <source>Perfect play: kept the win</source>
        <translation>最善手：勝ちを保ちました</translation>
    </message>
    <message>
        <source>Perfect play: held out as long as it could</source>
        <translation>最善手：できるだけ長く粘りました</translation>
    </message>
    <message>
        <source>Perfect play: kept the draw</source>
        <translation>最善手：引き分けを保ちました</translation>
    </message>
    <message>
        <source>The board was full: it placed nothing</source>
        <translation>盤面が埋まっていたため、何も置きませんでした</translation>
    </message>
    <message>
        <source>At level 1 it takes the first free cell: %1</source>
        <translation>難度1では最初の空きマスを取ります：%1</translation>
    </message>
    <message>
        <source>Took the centre: it was free</source>
        <translation>中央を取りました：空いていたため</translation>
    </message>
    <message>
        <source>Took the first free cell, %1: nothing else applied</source>
        <translation>最初の空きマス（%1）を取りました：ほかに当てはまる手がなかったため</translation>
    </message>
    <message>
        <source>first free cell</source>
        <translation>最初の空きマス</translation>
    </message>
    <message>
        <source>completion</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>defence</source>
        <translation>防御</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>cross</source>
        <translation>クロス</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>横</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>縦</translation>
    </message>
    <message>
        <source>last resort</source>
        <translation>最後の手段</translation>
    </message>
    <message>
        <source>perfect play</source>
        <translation>最善手</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>A mistake: you could have won at once at %1, completing %2</source>
        <translation>ミス：%1に打てば%2を完成させて、すぐに勝てました</translation>
    </message>
    <message>
        <source>A mistake: it could have won at once at %1, completing %2</source>
        <translation>ミス：CPUは%1に打てば%2を完成させて、すぐに勝てました</translation>
    </message>
    <message>
        <source>A mistake: %3 could have won at once at %1, completing %2</source>
        <translation>ミス：%3は%1に打てば%2を完成させて、すぐに勝てました</translation>
    </message>
    <message>
        <source>A mistake: the computer threatened %1, and only %2 stopped it</source>
        <translation>ミス：CPUが%1で勝ちを狙っていて、それを止められるのは%2だけでした</translation>
    </message>
    <message>
        <source>A mistake: you threatened %1, and only %2 stopped it</source>
        <translation>ミス：あなたが%1で勝ちを狙っていて、それを止められるのは%2だけでした</translation>
    </message>
    <message>
        <source>A mistake: %3 threatened %1, and only %2 stopped it</source>
        <translation>ミス：%3が%1で勝ちを狙っていて、それを止められるのは%2だけでした</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>ミス：この後、CPUが%1に打てば%2と%3の2つのラインを同時に作れる局面になりました。防げるのは1つだけです</translation>
    </message>
    <message>
        <source>A mistake: after this you could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>ミス：この後、あなたが%1に打てば%2と%3の2つのラインを同時に作れる局面になりました。防げるのは1つだけです</translation>
    </message>
    <message>
        <source>A mistake: after this %4 could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>ミス：この後、%4が%1に打てば%2と%3の2つのラインを同時に作れる局面になりました。防げるのは1つだけです</translation>
    </message>
    <message>
        <source>A mistake: after this the game can only be drawn; %1 would have kept the win</source>
        <translation>ミス：この後は引き分けにしかならなくなりました。%1なら勝ちを保てました</translation>
    </message>
    <message>
        <source>A mistake: after this you could force a win; %1 would have kept the win</source>
        <translation>ミス：この後、あなたが必ず勝てる局面になりました。%1なら勝ちを保てました</translation>
    </message>
    <message>
        <source>A mistake: after this you could force a win; %1 would have held the draw</source>
        <translation>ミス：この後、あなたが必ず勝てる局面になりました。%1なら引き分けを保てました</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could force a win; %1 would have kept the win</source>
        <translation>ミス：この後、CPUが必ず勝てる局面になりました。%1なら勝ちを保てました</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could force a win; %1 would have held the draw</source>
        <translation>ミス：この後、CPUが必ず勝てる局面になりました。%1なら引き分けを保てました</translation>
    </message>
    <message>
        <source>A mistake: after this %2 could force a win; %1 would have kept the win</source>
        <translation>ミス：この後、%2が必ず勝てる局面になりました。%1なら勝ちを保てました</translation>
    </message>
    <message>
        <source>A mistake: after this %2 could force a win; %1 would have held the draw</source>
        <translation>ミス：この後、%2が必ず勝てる局面になりました。%1なら引き分けを保てました</translation>
    </message>
    <message>
        <source>Completed %1 and won</source>
        <translation>%1を完成させて勝ちました</translation>
    </message>
    <message>
        <source>Made two lines at once, %1 and %2: only one can be blocked</source>
        <translation>%1と%2の2つのラインを同時に作りました：防げるのは1つだけです</translation>
    </message>
    <message>
        <source>Set up two lines at once: once %1 is blocked at %2, a mark at %3 makes two</source>
        <translation>2つのラインを同時に作る準備をしました：%1を%2で防がれても、%3に置けば2つのラインができます</translation>
    </message>
    <message>
        <source>Kept the win</source>
        <translation>勝ちを保ちました</translation>
    </message>
    <message>
        <source>Kept the draw: the only move that did</source>
        <translation>引き分けを保ちました：それができる唯一の手でした</translation>
    </message>
    <message>
        <source>Kept the draw</source>
        <translation>引き分けを保ちました</translation>
    </message>
    <message>
        <source>The game was already lost</source>
        <translation>すでに負けが決まっていました</translation>
    </message>
    <message>
        <source>Result: a draw, the board full and no line complete</source>
        <translation>結果：引き分け。盤面が埋まり、どのラインも完成しませんでした</translation>
    </message>
    <message>
        <source>Result: you won, completing %1 at %2, after two lines at once at %3</source>
        <translation>結果：あなたの勝ち。%3で2つのラインを同時に作った後、%2で%1を完成させました</translation>
    </message>
    <message>
        <source>Result: you won, completing %1 at %2</source>
        <translation>結果：あなたの勝ち。%2で%1を完成させました</translation>
    </message>
    <message>
        <source>Result: the computer won, completing %1 at %2, after two lines at once at %3</source>
        <translation>結果：CPUの勝ち。%3で2つのラインを同時に作った後、%2で%1を完成させました</translation>
    </message>
    <message>
        <source>Result: the computer won, completing %1 at %2</source>
        <translation>結果：CPUの勝ち。%2で%1を完成させました</translation>
    </message>
    <message>
        <source>Result: %4 won, completing %1 at %2, after two lines at once at %3</source>
        <translation>結果：%4の勝ち。%3で2つのラインを同時に作った後、%2で%1を完成させました</translation>
    </message>
    <message>
        <source>Result: %3 won, completing %1 at %2</source>
        <translation>結果：%3の勝ち。%2で%1を完成させました</translation>
    </message>
</context>
<context>
    <name>ReasoningWindow</name>
    <message>
        <source>Move %1: the computer played %2 in %3 at level %4, strategy: %5</source>
        <translation>%1手目：CPUが難度%4で%3に%2を打ちました。戦略：%5</translation>
    </message>
    <message>
        <source>Move %1: you played %2 in %3</source>
        <translation>%1手目：あなたが%3に%2を打ちました</translation>
    </message>
    <message>
        <source>Move %1: %2 played in %3</source>
        <translation>%1手目：%2が%3に打ちました</translation>
    </message>
    <message>
        <source>The game&apos;s first mistake</source>
        <translation>このゲーム最初のミス</translation>
    </message>
    <message>
        <source>Computer&apos;s reasoning</source>
        <translation>CPUの思考</translation>
    </message>
    <message>
        <source>On each small board: the cell played is framed, the cells the computer weighed are shaded, and a better cell is drawn dashed.</source>
        <translation>それぞれの小さな盤面では、打ったマスが枠で囲まれ、CPUが検討したマスに網掛けが付き、より良いマスが破線で示されます。</translation>
    </message>
    <message>
        <source>&amp;Show the log&apos;s lines</source>
        <translation>ログの行を表示(&amp;S)</translation>
    </message>
    <message>
        <source>Each card with the lines the computer wrote to its log for that move</source>
        <translation>各カードに、その手でCPUがログに書いた行を表示します</translation>
    </message>
    <message>
        <source>Moves of this game</source>
        <translation>このゲームの手</translation>
    </message>
    <message>
        <source>Human VS Human: the computer does not play</source>
        <translation>人 対 人：CPUは打ちません</translation>
    </message>
    <message>
        <source>Human VS CPU, the computer playing perfectly: Never lose</source>
        <translation>人 対 CPU、CPUが完璧に打ちます：絶対に負けない</translation>
    </message>
    <message>
        <source>Human VS CPU, the computer at level %1</source>
        <translation>人 対 CPU、CPUは難度%1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1. The game&apos;s first mistake</source>
        <translation>%1. このゲーム最初のミス</translation>
    </message>
    <message>
        <source>No moves yet in this game.</source>
        <translation>このゲームではまだ手が打たれていません。</translation>
    </message>
    <message>
        <source>No mistake so far: every move kept what the position held.</source>
        <translation>ここまでミスはありません：どの手も局面の評価を保っています。</translation>
    </message>
    <message>
        <source>The first mistake: move %1, %2 in %3.</source>
        <translation>最初のミス：%1手目、%3に打った%2。</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>%1 has won</source>
        <extracomment>The result, in large letters under the board; %1 is the mark &quot;X&quot; or &quot;O&quot;.</extracomment>
        <translation>%1の勝ち</translation>
    </message>
    <message>
        <source>Nobody has won</source>
        <translation>勝者なし</translation>
    </message>
    <message>
        <source>%1 has won!</source>
        <extracomment>The result between two people, in large letters under the board; %1 is the mark &quot;X&quot; or &quot;O&quot;.</extracomment>
        <translation>%1の勝ち！</translation>
    </message>
    <message>
        <source>Nobody has won!</source>
        <translation>勝者なし！</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>Against the computer</source>
        <translation>CPUとの対戦</translation>
    </message>
    <message>
        <source>Between two people</source>
        <translation>2人の対戦</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A row of the score as a screen reader reads it: %1 the row (&quot;Level 3, Hard&quot;), %2 its first count (&quot;you won 1&quot;).</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>成績</translation>
    </message>
    <message>
        <source>You won</source>
        <translation>あなたの勝ち</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>引き分け</translation>
    </message>
    <message>
        <source>The computer won</source>
        <translation>CPUの勝ち</translation>
    </message>
    <message>
        <source>Never lose</source>
        <extracomment>The score&apos;s row of the games played while &quot;Never lose&quot; was on.</extracomment>
        <translation>絶対に負けない</translation>
    </message>
    <message>
        <source>X won</source>
        <translation>Xの勝ち</translation>
    </message>
    <message>
        <source>O won</source>
        <translation>Oの勝ち</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>ゲーム数</translation>
    </message>
    <message>
        <source>you won %1</source>
        <extracomment>A count of the score, read aloud: &quot;you won 1&quot;.</extracomment>
        <translation>あなたの勝ち %1回</translation>
    </message>
    <message>
        <source>drawn %1</source>
        <extracomment>A count of the score, read aloud: &quot;drawn 0&quot;.</extracomment>
        <translation>引き分け %1回</translation>
    </message>
    <message>
        <source>the computer won %1</source>
        <extracomment>A count of the score, read aloud: &quot;the computer won 0&quot;.</extracomment>
        <translation>CPUの勝ち %1回</translation>
    </message>
    <message>
        <source>X won %1</source>
        <extracomment>A count of the score, read aloud: &quot;X won 1&quot;.</extracomment>
        <translation>Xの勝ち %1回</translation>
    </message>
    <message>
        <source>O won %1</source>
        <extracomment>A count of the score, read aloud: &quot;O won 0&quot;.</extracomment>
        <translation>Oの勝ち %1回</translation>
    </message>
    <message>
        <source>&amp;Reset scores</source>
        <extracomment>The score dialog&apos;s button; &amp; marks its access letter.</extracomment>
        <translation>成績をリセット(&amp;R)</translation>
    </message>
    <message>
        <source>Reset scores</source>
        <translation>成績をリセット</translation>
    </message>
    <message>
        <source>Set every count of the score back to 0? This cannot be undone.</source>
        <translation>成績のすべての回数を0に戻しますか？この操作は元に戻せません。</translation>
    </message>
    <message>
        <source>The score is reset: every count is 0.</source>
        <translation>成績をリセットしました：すべての回数が0です。</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quoxel: the settings in %1 are not a regular file; the game starts as new and leaves it as it is</source>
        <translation>quoxel: %1 の設定は通常のファイルではありません。ゲームは初期状態で起動し、このファイルには手を加えません</translation>
    </message>
    <message>
        <source>quoxel: the settings in %1 are larger than the game ever writes; the game starts as new and leaves them as they are</source>
        <translation>quoxel: %1 の設定は、このゲームが書き込むことのない大きさです。ゲームは初期状態で起動し、このファイルには手を加えません</translation>
    </message>
    <message>
        <source>quoxel: cannot read the settings in %1; the game starts as new</source>
        <translation>quoxel: %1 の設定を読み込めません。ゲームは初期状態で起動します</translation>
    </message>
    <message>
        <source>quoxel: cannot keep the settings in %1 (%2); the change is not saved</source>
        <translation>quoxel: %1 に設定を保存できません（%2）。変更は保存されません</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>%1, row %2 column %3</source>
        <extracomment>A mark just written; %1 is &quot;X&quot; or &quot;O&quot;, %2 and %3 the cell&apos;s row and column.</extracomment>
        <translation>%1、%2行%3列</translation>
    </message>
    <message>
        <source>Computer: %1, row %2 column %3</source>
        <extracomment>The computer&apos;s reply; %1 is &quot;X&quot; or &quot;O&quot;, %2 and %3 the cell&apos;s row and column.</extracomment>
        <translation>CPU：%1、%2行%3列</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>引き分け</translation>
    </message>
    <message>
        <source>The computer wins: %1</source>
        <translation>CPUの勝ち：%1</translation>
    </message>
    <message>
        <source>You win: %1</source>
        <translation>あなたの勝ち：%1</translation>
    </message>
    <message>
        <source>%1 wins: %2</source>
        <translation>%1の勝ち：%2</translation>
    </message>
    <message>
        <source>%1 to play</source>
        <translation>%1の番</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空き</translation>
    </message>
    <message>
        <source>Row %1: %2, %3, %4</source>
        <translation>%1行目：%2、%3、%4</translation>
    </message>
    <message>
        <source>Hint: %1. Played well from here, this wins</source>
        <extracomment>A hint where the side to move can force a win; %1 is the cell.</extracomment>
        <translation>ヒント：%1。ここから正しく打てば勝てます</translation>
    </message>
    <message>
        <source>Hint: %1. The game is lost against best play; this holds out longest</source>
        <extracomment>A hint where best play by the other side wins whatever is played; %1 is the cell.</extracomment>
        <translation>ヒント：%1。相手が最善を尽くせば負けですが、この手が最も長く粘れます</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>ヒント：%1</translation>
    </message>
    <message>
        <source>No hint: the game is over</source>
        <translation>ヒントはありません：ゲームは終了しました</translation>
    </message>
    <message>
        <source>No hint: the board is full</source>
        <translation>ヒントはありません：盤面が埋まっています</translation>
    </message>
    <message>
        <source>Nothing has been said yet</source>
        <translation>まだ何も読み上げていません</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>新しいゲーム</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <extracomment>%1 is the marks taken back: &quot;X, row 2 column 2; O, row 1 column 1&quot;.</extracomment>
        <translation>元に戻しました：%1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <extracomment>%1 is the marks put back: &quot;X, row 2 column 2; O, row 1 column 1&quot;.</extracomment>
        <translation>やり直しました：%1</translation>
    </message>
    <message>
        <source>%1: on</source>
        <extracomment>%1 is an option of the menu, just ticked: &quot;Never lose: on&quot;.</extracomment>
        <translation>%1：オン</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>%1 is an option of the menu, just unticked: &quot;Never lose: off&quot;.</extracomment>
        <translation>%1：オフ</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>%1行%2列</translation>
    </message>
    <message>
        <source>diagonal from top left</source>
        <translation>左上からの対角線</translation>
    </message>
    <message>
        <source>diagonal from top right</source>
        <translation>右上からの対角線</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>%1行目</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>%1列目</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Your settings and score cannot be kept: %1. The game goes on, and tries again at each change.</source>
        <translation>設定と成績を保存できません：%1。ゲームはそのまま続き、変更のたびに保存を再試行します。</translation>
    </message>
    <message>
        <source>Your settings and score are kept again.</source>
        <translation>設定と成績を再び保存できるようになりました。</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>Right-click or press the Menu key for the menu</source>
        <translation>右クリックまたはメニューキーでメニューを開きます</translation>
    </message>
    <message>
        <source>Two people take turns at this window</source>
        <translation>2人がこのウィンドウで交互に打ちます</translation>
    </message>
    <message>
        <source>You play against the computer</source>
        <translation>CPUと対戦します</translation>
    </message>
    <message>
        <source>The computer makes the first move of every new game; a change starts a new game</source>
        <translation>新しいゲームのたびにCPUが最初の手を打ちます。切り替えると新しいゲームが始まります</translation>
    </message>
    <message>
        <source>Start a new game; Undo brings this one back</source>
        <translation>新しいゲームを始めます。「元に戻す」で今のゲームに戻れます</translation>
    </message>
    <message>
        <source>The computer&apos;s reasoning in this game, line by line</source>
        <translation>このゲームでのCPUの思考を1行ずつ表示します</translation>
    </message>
    <message>
        <source>The mark the next move writes</source>
        <translation>次の手で書き込まれるマーク</translation>
    </message>
    <message>
        <source>The level does not apply while &quot;Never lose&quot; is on: the computer plays perfectly</source>
        <translation>「絶対に負けない」がオンの間は難度は使われません：CPUが完璧に打ちます</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Spiel</source>
        <extracomment>The title of the group of options beside the board (the English text is German for &quot;game&quot;).</extracomment>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>Human VS Human</source>
        <extracomment>A radio button 121 pixels wide, its circle included.</extracomment>
        <translation>人 対 人</translation>
    </message>
    <message>
        <source>Human VS CPU</source>
        <extracomment>A radio button 97 pixels wide, its circle included.</extracomment>
        <translation>人 対 CPU</translation>
    </message>
    <message>
        <source>CPU starts</source>
        <extracomment>A check box 89 pixels wide, its box included: the computer makes the first move of every game.</extracomment>
        <translation>CPU先手</translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>Above the computer&apos;s level slider, 29 pixels wide.</extracomment>
        <translation>難度</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>The button that starts a new game.</extracomment>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Next:</source>
        <extracomment>In large letters before the mark that is played next, 80 pixels wide: a short word.</extracomment>
        <translation>次：</translation>
    </message>
</context>
</TS>
