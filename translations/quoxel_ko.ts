<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>Actions</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>키보드 단축키</translation>
    </message>
    <message>
        <source>About Quoxel</source>
        <translation>Quoxel 정보</translation>
    </message>
    <message>
        <source>Noughts and crosses against a friend or the computer.</source>
        <translation>친구 또는 컴퓨터와 대전하는 틱택토입니다.</translation>
    </message>
    <message>
        <source>MIT licence. Copyright (c) 2026 The Quoxel developers.</source>
        <translation>MIT 라이선스. Copyright (c) 2026 Quoxel 개발자.</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>새 게임(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>실행 취소(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>힌트(&amp;H)</translation>
    </message>
    <message>
        <source>Read the &amp;board</source>
        <translation>게임판 읽어 주기(&amp;B)</translation>
    </message>
    <message>
        <source>Sa&amp;y that again</source>
        <translation>다시 말하기(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;Computer&apos;s reasoning</source>
        <translation>컴퓨터의 생각(&amp;C)</translation>
    </message>
    <message>
        <source>Show the computer&apos;s &amp;last move</source>
        <translation>컴퓨터의 마지막 수 보기(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Pause before the computer replies</source>
        <translation>컴퓨터가 두기 전에 잠시 기다리기(&amp;P)</translation>
    </message>
    <message>
        <source>Ne&amp;ver lose</source>
        <translation>절대 지지 않기(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Score</source>
        <translation>전적(&amp;S)</translation>
    </message>
    <message>
        <source>Re&amp;member my settings</source>
        <translation>설정 기억하기(&amp;M)</translation>
    </message>
    <message>
        <source>Ho&amp;w to play</source>
        <translation>게임 방법(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation>키보드 단축키(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;About Quoxel</source>
        <translation>Quoxel 정보(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>끝내기(&amp;Q)</translation>
    </message>
    <message>
        <source>Open this window&apos;s menu</source>
        <translation>이 창의 메뉴 열기</translation>
    </message>
    <message>
        <source>R&amp;edo</source>
        <translation>다시 실행(&amp;E)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Widget style: Fusion, Windows, ...</source>
        <translation>위젯 스타일: Fusion, Windows 등</translation>
    </message>
    <message>
        <source>A Qt style sheet for the window.</source>
        <translation>창에 사용할 Qt 스타일시트입니다.</translation>
    </message>
    <message>
        <source>Print how many widgets were left at exit.</source>
        <translation>종료할 때 남아 있던 위젯 수를 출력합니다.</translation>
    </message>
    <message>
        <source>Noughts and crosses against a friend or the computer.</source>
        <translation>친구 또는 컴퓨터와 대전하는 틱택토입니다.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>예기치 않은 인수: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>quoxel: %1 Try &apos;quoxel --help&apos;.</source>
        <translation>quoxel: %1 자세한 내용은 &apos;quoxel --help&apos;를 참고하십시오.</translation>
    </message>
    <message>
        <source>the platform %1 with no display (DISPLAY is not set)</source>
        <extracomment>A platform tried, put after &quot;with&quot; in &quot;quoxel: cannot open a window with %1&quot;.</extracomment>
        <translation>디스플레이가 없는 플랫폼 %1(DISPLAY 환경 변수가 설정되지 않음)</translation>
    </message>
    <message>
        <source>the platform %1 on the display %2</source>
        <extracomment>A platform tried, %2 the display&apos;s name (&quot;:0&quot;, &quot;wayland-0&quot;).</extracomment>
        <translation>디스플레이 %2의 플랫폼 %1</translation>
    </message>
    <message>
        <source>the platform %1</source>
        <translation>플랫폼 %1</translation>
    </message>
    <message>
        <source>%1, nor with %2</source>
        <extracomment>Two or more platforms tried: %1 those before (itself this text where three were tried), %2 the next one.</extracomment>
        <translation>%1 및 %2</translation>
    </message>
    <message>
        <source>quoxel: cannot open a window with %1</source>
        <translation>quoxel: 다음 환경에서 창을 열 수 없습니다: %1</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a scale factor from 0.1 to 10; ignored</source>
        <translation>quoxel: %1=%2: 0.1에서 10 사이의 배율이 아니므로 무시합니다</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a list of scale factors from 0.1 to 10; ignored</source>
        <translation>quoxel: %1=%2: 0.1에서 10 사이의 배율 목록이 아니므로 무시합니다</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a DPI from 10 to 960; ignored</source>
        <translation>quoxel: %1=%2: 10에서 960 사이의 DPI 값이 아니므로 무시합니다</translation>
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
        <translation>게임</translation>
    </message>
    <message>
        <source>Two sides write X and O on the board in turn. The first to fill a row, a column or a diagonal with its mark wins; a full board without such a line is a draw, &quot;Nobody has won&quot;.</source>
        <translation>양쪽이 번갈아 가며 게임판에 X와 O를 씁니다. 자기 기호로 행, 열, 대각선 중 하나를 먼저 채우는 쪽이 이깁니다. 그런 줄 없이 게임판이 가득 차면 무승부이며, “승자 없음”으로 표시됩니다.</translation>
    </message>
    <message>
        <source>Click a free cell, or press its digit (1 to 9 in reading order, the keypad as it is laid out), to write the mark shown after &quot;Next:&quot;. A taken cell, or a click once the game is over, is answered by a message and changes nothing.</source>
        <translation>빈칸을 클릭하거나 그 칸의 숫자 키(읽는 순서대로 1~9, 숫자 키패드는 배치 그대로)를 누르면 “다음:” 뒤에 표시된 기호를 씁니다. 이미 채워진 칸을 누르거나 게임이 끝난 뒤에 클릭하면 메시지만 나오고 아무것도 바뀌지 않습니다.</translation>
    </message>
    <message>
        <source>Against the computer or a friend</source>
        <translation>컴퓨터 또는 친구와 대전</translation>
    </message>
    <message>
        <source>&quot;Human VS CPU&quot;, the mode at start: you play against the computer, which answers each of your moves at once. &quot;Human VS Human&quot;: two people take turns at this window. The mode can change in the middle of a game; the board stays.</source>
        <translation>시작할 때의 모드인 “사람 대 컴퓨터”에서는 컴퓨터와 대전하며, 컴퓨터는 플레이어가 수를 둘 때마다 바로 응수합니다. “사람 대 사람”에서는 두 사람이 이 창에서 번갈아 둡니다. 모드는 게임 도중에도 바꿀 수 있으며, 게임판은 그대로 유지됩니다.</translation>
    </message>
    <message>
        <source>The levels</source>
        <translation>레벨</translation>
    </message>
    <message>
        <source>The slider sets how the computer plays, from &quot;Easy&quot; (level 0) to &quot;Hard&quot; (level 3, the level at start):</source>
        <translation>슬라이더로 컴퓨터의 실력을 “초급”(레벨 0)부터 “고급”(레벨 3, 시작할 때의 레벨)까지 설정합니다:</translation>
    </message>
    <message>
        <source>Who starts, and with which mark</source>
        <translation>누가 어떤 기호로 먼저 두는가</translation>
    </message>
    <message>
        <source>&quot;Reset&quot;, or %1, starts a new game. It opens with the mark the last game ended on, so the next game may start with O rather than X: the mark after &quot;Next:&quot; is the one the first move writes.</source>
        <translation>“초기화” 버튼이나 %1 키로 새 게임을 시작합니다. 새 게임은 지난 게임이 끝난 기호로 시작하므로, 다음 게임은 X가 아니라 O로 시작할 수도 있습니다. “다음:” 뒤의 기호가 첫 수에 쓰이는 기호입니다.</translation>
    </message>
    <message>
        <source>When &quot;CPU starts&quot; is ticked, the computer makes the first move of every new game. Ticking or unticking it starts a new game.</source>
        <translation>“컴퓨터 선공”에 체크하면 새 게임마다 컴퓨터가 첫 수를 둡니다. 체크하거나 해제하면 새 게임이 시작됩니다.</translation>
    </message>
    <message>
        <source>The log and the computer&apos;s reasoning</source>
        <translation>로그와 컴퓨터의 생각</translation>
    </message>
    <message>
        <source>The box at the bottom is the computer&apos;s log: as it moves, it lists the strategies it tries, drops or plays, in its own words, and a last line &quot;Anylse:&quot; or &quot;Analyse:&quot; with the board read as a number.</source>
        <translation>아래쪽 상자는 컴퓨터의 로그입니다. 컴퓨터는 수를 둘 때마다 시도하거나 버리거나 실행하는 전략을 자기만의 말로 나열하고, 마지막에는 게임판을 하나의 수로 읽은 “분석:” 줄을 보여 줍니다.</translation>
    </message>
    <message>
        <source>The log names a cell by two digits, its row and then its column: &quot;13&quot; is row 1, column 3. Its defence lines check the rows as &quot;Strategy 1&quot; to &quot;Strategy 3&quot; and the columns as &quot;Row 1&quot; to &quot;Row 3&quot;, so &quot;Leak in Row2 found&quot; may mean row 2 or column 2; the reasoning window says which, in plain words.</source>
        <translation>로그는 칸을 두 자리 숫자, 즉 행 번호와 열 번호로 나타냅니다. “13”은 1행 3열입니다. 방어 단계의 로그는 행을 “전략 1”~“전략 3”으로, 열을 “행 1”~“행 3”으로 검사하므로, “행 2에서 빈틈 발견”은 2행일 수도 있고 2열일 수도 있습니다. 어느 쪽인지는 “컴퓨터의 생각” 창에서 알기 쉬운 말로 알려 줍니다.</translation>
    </message>
    <message>
        <source>&quot;Computer&apos;s reasoning&quot; (%1) tells the game in a window of its own, move by move: the level and the strategy of each of the computer&apos;s marks, the cells it weighed, and whether each move, yours too, kept the win or the draw, with the idea behind it: a win missed, a threat not blocked, two lines at once made or allowed, the only move that held the draw. Its last card tells how the game ended.</source>
        <translation>“컴퓨터의 생각”(%1)은 게임을 별도의 창에서 한 수씩 보여 줍니다. 컴퓨터가 둔 각 기호의 레벨과 전략, 컴퓨터가 검토한 칸, 그리고 플레이어의 수를 포함한 각 수가 승리나 무승부를 지켰는지를 그 이유와 함께 알려 줍니다. 이유란 놓친 승리, 막지 않은 위협, 한 번에 두 줄을 만들거나 허용한 수, 무승부를 지킨 유일한 수 등입니다. 마지막 카드는 게임이 어떻게 끝났는지 알려 줍니다.</translation>
    </message>
    <message>
        <source>Help while you play</source>
        <translation>게임 중 도움말</translation>
    </message>
    <message>
        <source>%1 gives a hint: the focus moves to the best cell for the side to move, which is ringed until the next move, and a note at the cell names it, with what best play holds from there when it is a win or a loss.</source>
        <translation>%1 키로 힌트를 봅니다. 포커스가 둘 차례인 쪽에게 가장 좋은 칸으로 이동하고, 그 칸은 다음 수까지 동그라미로 표시됩니다. 칸 옆의 메모가 그 칸의 위치를 알려 주며, 그곳부터 양쪽이 최선으로 두었을 때 승패가 정해져 있으면 그것도 알려 줍니다.</translation>
    </message>
    <message>
        <source>%1 undoes: against the computer your move and its reply, between people one mark; after a new game it brings the last game back whole. %2 redoes.</source>
        <translation>%1 키로 실행 취소합니다. 컴퓨터와의 대전에서는 플레이어의 수와 컴퓨터의 응수를, 두 사람의 대전에서는 기호 하나를 되돌리며, 새 게임을 시작한 뒤에는 지난 게임 전체를 되살립니다. %2 키로 다시 실행합니다.</translation>
    </message>
    <message>
        <source>&quot;Score&quot; (%1) shows the wins, draws and losses against the computer at each level, and the games between two people.</source>
        <translation>“전적”(%1)에는 레벨별로 컴퓨터와 대전한 승리, 무승부, 패배와 두 사람이 대전한 게임 결과가 표시됩니다.</translation>
    </message>
    <message>
        <source>&quot;Never lose&quot;, in the menu, has the computer play perfectly, so that it never loses: a partner to learn against. The level slider is set aside while it is on, and its games count in a row of their own in the score.</source>
        <translation>메뉴의 “절대 지지 않기”를 켜면 컴퓨터가 완벽하게 두어 절대 지지 않습니다. 실력을 기르기에 좋은 상대입니다. 켜져 있는 동안에는 레벨 슬라이더가 적용되지 않으며, 이때의 게임은 전적에서 별도의 행으로 집계됩니다.</translation>
    </message>
    <message>
        <source>%1 reads the whole board row by row, and %2 says the last announcement again, to a screen reader and as a note over the board.</source>
        <translation>%1 키는 게임판 전체를 한 행씩 읽어 주고, %2 키는 마지막 안내를 다시 말해 줍니다. 둘 다 화면 낭독기와 게임판 위의 메모로 전달됩니다.</translation>
    </message>
    <message>
        <source>The menu</source>
        <translation>메뉴</translation>
    </message>
    <message>
        <source>Right-click anywhere in the window but the log, or press the Menu key or %1, for the window&apos;s menu: a new game, undo and redo, the hint, the computer&apos;s reasoning, the options, the score, this help and the list of keys.</source>
        <translation>로그를 제외한 창 안의 아무 곳이나 마우스 오른쪽 버튼으로 클릭하거나, 메뉴 키 또는 %1 키를 누르면 창의 메뉴가 열립니다. 메뉴에는 새 게임, 실행 취소와 다시 실행, 힌트, 컴퓨터의 생각, 옵션, 전적, 이 도움말, 키 목록이 있습니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;: %2</source>
        <extracomment>A line of How to play&apos;s list of keys: %1 the keys, %2 what they do.</extracomment>
        <translation>&lt;b&gt;%1&lt;/b&gt;: %2</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>키</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>게임 방법</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>1 … 9</source>
        <translation>1~9</translation>
    </message>
    <message>
        <source>Play the cell of that number, in reading order</source>
        <translation>해당 번호의 칸에 두기(읽는 순서)</translation>
    </message>
    <message>
        <source>Keypad 1 … 9</source>
        <translation>숫자 키패드 1~9</translation>
    </message>
    <message>
        <source>Play the cell in the keypad&apos;s layout (7 8 9 on top)</source>
        <translation>숫자 키패드 배치대로 칸에 두기(7 8 9가 위쪽)</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>화살표 키</translation>
    </message>
    <message>
        <source>Move between the cells</source>
        <translation>칸 사이 이동</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>스페이스</translation>
    </message>
    <message>
        <source>Play the cell that has the focus</source>
        <translation>포커스가 있는 칸에 두기</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Move through the controls</source>
        <translation>컨트롤 사이 이동</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Easy</source>
        <extracomment>Above the level slider&apos;s low end, 23 pixels wide: a word of at most five or six letters. It also names level 0, &quot;Level 0, Easy&quot;.</extracomment>
        <translation>초급</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>Above the level slider&apos;s high end, 23 pixels wide: a word of at most five or six letters. It also names level 3, &quot;Level 3, Hard&quot;.</extracomment>
        <translation>고급</translation>
    </message>
    <message>
        <source>Level %1, %2</source>
        <extracomment>A level at an end of the slider: %1 its number, %2 the word at that end (&quot;Easy&quot;, &quot;Hard&quot;).</extracomment>
        <translation>레벨 %1, %2</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>레벨 %1</translation>
    </message>
    <message>
        <source>takes the centre, then plays along rows and columns; stronger than level 1, weaker than levels 2 and 3</source>
        <translation>가운데를 차지한 뒤 행과 열을 따라 둡니다. 레벨 1보다 강하고 레벨 2와 3보다 약합니다</translation>
    </message>
    <message>
        <source>takes the first free cell, reading from the top left; the weakest level</source>
        <translation>왼쪽 위부터 읽는 순서로 첫 번째 빈칸을 차지합니다. 가장 약한 레벨입니다</translation>
    </message>
    <message>
        <source>blocks your lines, and takes a corner when it holds the centre; stronger than levels 0 and 1</source>
        <translation>플레이어의 줄을 막고, 가운데를 차지하고 있으면 모서리를 차지합니다. 레벨 0과 1보다 강합니다</translation>
    </message>
    <message>
        <source>completes its own lines, then blocks yours; the strongest level</source>
        <translation>자기 줄을 완성하고, 그다음 플레이어의 줄을 막습니다. 가장 강한 레벨입니다</translation>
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
        <translation>분석: %1</translation>
    </message>
    <message>
        <source>Anylse: %1</source>
        <extracomment>The computer&apos;s log; %1 is the board read as one number.</extracomment>
        <translation>분석: %1</translation>
    </message>
    <message>
        <source>Building Field...</source>
        <translation>게임판 구성 중...</translation>
    </message>
    <message>
        <source>Perfect play</source>
        <extracomment>A line of the computer&apos;s log while &quot;Never lose&quot; is on, in place of its strategies&apos; lines.</extracomment>
        <translation>최선의 수</translation>
    </message>
    <message>
        <source>Low Lewel Choice: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>낮은 레벨 선택: %1-%2</translation>
    </message>
    <message>
        <source>Check &quot;Nonsenese&quot; stragety: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>“난센스” 전략 검사: %1-%2</translation>
    </message>
    <message>
        <source>~ Starting Specialstragety ~</source>
        <translation>~ 특수 전략 시작 ~</translation>
    </message>
    <message>
        <source>Specialstragety playable in %1 %2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>%1 %2에서 특수 전략 가능</translation>
    </message>
    <message>
        <source>Specialstragety playable in%1 3</source>
        <extracomment>%1 is the row of a cell in the third column.</extracomment>
        <translation>%1 3에서 특수 전략 가능</translation>
    </message>
    <message>
        <source>~ Starting defence~</source>
        <translation>~ 방어 시작 ~</translation>
    </message>
    <message>
        <source>Checking Strategy %1 for leaks</source>
        <extracomment>%1 is a row of the board, which the log calls a strategy.</extracomment>
        <translation>전략 %1에서 빈틈 검사 중</translation>
    </message>
    <message>
        <source>Checking Row %1 for leaks</source>
        <extracomment>%1 is a column of the board, which the log calls a row.</extracomment>
        <translation>행 %1에서 빈틈 검사 중</translation>
    </message>
    <message>
        <source>Leak in Row%1 found</source>
        <extracomment>%1 is the row or the column that was checked.</extracomment>
        <translation>행 %1에서 빈틈 발견</translation>
    </message>
    <message>
        <source>Checking Strategy 11-22-33 for leaks</source>
        <translation>전략 11-22-33에서 빈틈 검사 중</translation>
    </message>
    <message>
        <source>Leak in Stragety 11-22-33 found!</source>
        <translation>전략 11-22-33에서 빈틈 발견!</translation>
    </message>
    <message>
        <source>Checking Strategy 13-22-33 for leaks</source>
        <translation>전략 13-22-33에서 빈틈 검사 중</translation>
    </message>
    <message>
        <source>Possibility to defend in: %1</source>
        <extracomment>%1 is the free cell&apos;s place in its row or column.</extracomment>
        <translation>방어 가능 위치: %1</translation>
    </message>
    <message>
        <source>Possibility to defend in: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>방어 가능 위치: %1-%2</translation>
    </message>
    <message>
        <source>~ No need of defence ~</source>
        <translation>~ 방어 필요 없음 ~</translation>
    </message>
    <message>
        <source>~ Starting Cross strageties ~</source>
        <translation>~ “크로스” 전략 시작 ~</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 13-22-31 inizialised:</source>
        <translation>“크로스” 전략 13-22-31 초기화:</translation>
    </message>
    <message>
        <source>Playing Stragety 13-22-31</source>
        <translation>전략 13-22-31 실행 중</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 13-22-31 canceled!</source>
        <translation>“크로스” 전략 13-22-31 중단!</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 31-13-13 inizialised:</source>
        <translation>“크로스” 전략 31-13-13 초기화:</translation>
    </message>
    <message>
        <source>Playing Stragety 31-13-13</source>
        <translation>전략 31-13-13 실행 중</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 31-13-13 canceled</source>
        <translation>“크로스” 전략 31-13-13 중단</translation>
    </message>
    <message>
        <source>Stragety 33-11-11 inizialised:</source>
        <translation>전략 33-11-11 초기화:</translation>
    </message>
    <message>
        <source>Playing Stragety 11-22-33</source>
        <translation>전략 11-22-33 실행 중</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 33-11-11 canceled</source>
        <translation>“크로스” 전략 33-11-11 중단</translation>
    </message>
    <message>
        <source>Stragety 11-33-33 inizialised:</source>
        <translation>전략 11-33-33 초기화:</translation>
    </message>
    <message>
        <source>Playing Stragety 11-33-33</source>
        <translation>전략 11-33-33 실행 중</translation>
    </message>
    <message>
        <source>~ Cross-Stragety failed! ~</source>
        <translation>~ 크로스 전략 실패! ~</translation>
    </message>
    <message>
        <source>~ Starting stragety &quot;Horizontal&quot; ~</source>
        <translation>~ “가로” 전략 시작 ~</translation>
    </message>
    <message>
        <source>Playing stragety &quot;Horizontal&quot; in %1</source>
        <extracomment>%1 is a row of the board.</extracomment>
        <translation>“가로” 전략 실행 중: %1</translation>
    </message>
    <message>
        <source>~ Stragety &quot;Horizontal&quot; failed ~</source>
        <translation>~ “가로” 전략 실패 ~</translation>
    </message>
    <message>
        <source>~ Begin stragety &quot;Vertical&quot; ~</source>
        <translation>~ “세로” 전략 시작 ~</translation>
    </message>
    <message>
        <source>Playing Stragety &quot;Vertical&quot; in %1</source>
        <extracomment>%1 is a column of the board.</extracomment>
        <translation>“세로” 전략 실행 중: %1</translation>
    </message>
    <message>
        <source>~ Strategy &quot;Vertical&quot; failed ~</source>
        <translation>~ “세로” 전략 실패 ~</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Fild is already occupied!</source>
        <extracomment>A click on a cell that already holds a mark.</extracomment>
        <translation>이미 채워진 칸입니다!</translation>
    </message>
    <message>
        <source>The game has ended!</source>
        <extracomment>A click on the board after the game has ended.</extracomment>
        <translation>게임이 끝났습니다!</translation>
    </message>
    <message>
        <source>A new game will be started!</source>
        <translation>새 게임을 시작합니다!</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>Board</source>
        <translation>게임판</translation>
    </message>
    <message>
        <source>Computer&apos;s log</source>
        <translation>컴퓨터의 로그</translation>
    </message>
    <message>
        <source>Computer&apos;s log, up and down</source>
        <translation>컴퓨터의 로그, 위아래</translation>
    </message>
    <message>
        <source>Computer&apos;s log, left and right</source>
        <translation>컴퓨터의 로그, 좌우</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a free cell holds.</extracomment>
        <translation>빈칸</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell of the board; %3 is its mark or &quot;empty&quot;.</extracomment>
        <translation>%1행 %2열: %3</translation>
    </message>
    <message>
        <source>placed by the computer</source>
        <translation>컴퓨터가 둔 기호</translation>
    </message>
    <message>
        <source>Winning line, %1</source>
        <translation>승리한 줄, %1</translation>
    </message>
    <message>
        <source>Winning line</source>
        <translation>승리한 줄</translation>
    </message>
    <message>
        <source>No result yet</source>
        <translation>아직 결과 없음</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <translation>결과: %1</translation>
    </message>
    <message>
        <source>Next mark: %1</source>
        <translation>다음 기호: %1</translation>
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
        <translation>자기 줄을 완성했습니다: %1행</translation>
    </message>
    <message>
        <source>Completed its own line: column %1</source>
        <translation>자기 줄을 완성했습니다: %1열</translation>
    </message>
    <message>
        <source>Completed a line at %1 and won</source>
        <translation>%1에서 줄을 완성하여 이겼습니다</translation>
    </message>
    <message>
        <source>Blocked your line in row %1 at column %2</source>
        <translation>%1행에 있던 플레이어의 줄을 %2열에서 막았습니다</translation>
    </message>
    <message>
        <source>Blocked your line in column %1 at row %2</source>
        <translation>%1열에 있던 플레이어의 줄을 %2행에서 막았습니다</translation>
    </message>
    <message>
        <source>Blocked your line on the diagonal from top left at %1</source>
        <translation>왼쪽 위 대각선에 있던 플레이어의 줄을 %1에서 막았습니다</translation>
    </message>
    <message>
        <source>Blocked your line on the diagonal from top right at %1</source>
        <translation>오른쪽 위 대각선에 있던 플레이어의 줄을 %1에서 막았습니다</translation>
    </message>
    <message>
        <source>Took the corner at %1: its opposite corner was free</source>
        <translation>%1 모서리를 차지했습니다: 반대쪽 모서리가 비어 있었기 때문입니다</translation>
    </message>
    <message>
        <source>Took the corner at %1</source>
        <translation>%1 모서리를 차지했습니다</translation>
    </message>
    <message>
        <source>Took the corner at %1: it already held the opposite corner, at %2</source>
        <translation>%1 모서리를 차지했습니다: 반대쪽 모서리(%2)를 이미 차지하고 있었기 때문입니다</translation>
    </message>
    <message>
        <source>Started on row %1, which was empty: %2</source>
        <translation>비어 있던 %1행에서 시작했습니다: %2</translation>
    </message>
    <message>
        <source>Built on its own mark in column %1: %2</source>
        <translation>%1열에 있는 자기 기호에 이어 두었습니다: %2</translation>
    </message>
    <message>
        <source>Built on its own mark in row %1: %2</source>
        <translation>%1행에 있는 자기 기호에 이어 두었습니다: %2</translation>
    </message>
    <message>
        <source>Perfect play: won at %1</source>
        <translation>최선의 수: %1에서 이겼습니다</translation>
    </message>
    <message>
        <source>Perfect play: kept the win</source>
        <translation>최선의 수: 승리를 지켰습니다</translation>
    </message>
    <message>
        <source>Perfect play: held out as long as it could</source>
        <translation>최선의 수: 최대한 오래 버텼습니다</translation>
    </message>
    <message>
        <source>Perfect play: kept the draw</source>
        <translation>최선의 수: 무승부를 지켰습니다</translation>
    </message>
    <message>
        <source>The board was full: it placed nothing</source>
        <translation>게임판이 가득 차서 아무것도 두지 않았습니다</translation>
    </message>
    <message>
        <source>At level 1 it takes the first free cell: %1</source>
        <translation>레벨 1에서는 첫 번째 빈칸을 차지합니다: %1</translation>
    </message>
    <message>
        <source>Took the centre: it was free</source>
        <translation>가운데를 차지했습니다: 비어 있었기 때문입니다</translation>
    </message>
    <message>
        <source>Took the first free cell, %1: nothing else applied</source>
        <translation>첫 번째 빈칸(%1)을 차지했습니다: 적용할 다른 방법이 없었기 때문입니다</translation>
    </message>
    <message>
        <source>first free cell</source>
        <translation>첫 번째 빈칸</translation>
    </message>
    <message>
        <source>completion</source>
        <translation>완성</translation>
    </message>
    <message>
        <source>defence</source>
        <translation>방어</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>가운데</translation>
    </message>
    <message>
        <source>cross</source>
        <translation>크로스</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>가로</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>세로</translation>
    </message>
    <message>
        <source>last resort</source>
        <translation>최후의 수단</translation>
    </message>
    <message>
        <source>perfect play</source>
        <translation>최선의 수</translation>
    </message>
    <message>
        <source>none</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>A mistake: you could have won at once at %1, completing %2</source>
        <translation>실수: %1에 두었다면 %2을 완성하여 바로 이길 수 있었습니다</translation>
    </message>
    <message>
        <source>A mistake: it could have won at once at %1, completing %2</source>
        <translation>실수: 컴퓨터는 %1에 두었다면 %2을 완성하여 바로 이길 수 있었습니다</translation>
    </message>
    <message>
        <source>A mistake: %3 could have won at once at %1, completing %2</source>
        <translation>실수: %3 쪽은 %1에 두었다면 %2을 완성하여 바로 이길 수 있었습니다</translation>
    </message>
    <message>
        <source>A mistake: the computer threatened %1, and only %2 stopped it</source>
        <translation>실수: 컴퓨터가 %1을 노리고 있었고, 그것을 막을 수 있는 곳은 %2뿐이었습니다</translation>
    </message>
    <message>
        <source>A mistake: you threatened %1, and only %2 stopped it</source>
        <translation>실수: 플레이어가 %1을 노리고 있었고, 그것을 막을 수 있는 곳은 %2뿐이었습니다</translation>
    </message>
    <message>
        <source>A mistake: %3 threatened %1, and only %2 stopped it</source>
        <translation>실수: %3 쪽이 %1을 노리고 있었고, 그것을 막을 수 있는 곳은 %2뿐이었습니다</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>실수: 이후 컴퓨터가 %1에 두어 %2과 %3, 두 줄을 한 번에 만들 수 있게 되었습니다. 둘 중 하나만 막을 수 있습니다</translation>
    </message>
    <message>
        <source>A mistake: after this you could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>실수: 이후 플레이어가 %1에 두어 %2과 %3, 두 줄을 한 번에 만들 수 있게 되었습니다. 둘 중 하나만 막을 수 있습니다</translation>
    </message>
    <message>
        <source>A mistake: after this %4 could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>실수: 이후 %4 쪽이 %1에 두어 %2과 %3, 두 줄을 한 번에 만들 수 있게 되었습니다. 둘 중 하나만 막을 수 있습니다</translation>
    </message>
    <message>
        <source>A mistake: after this the game can only be drawn; %1 would have kept the win</source>
        <translation>실수: 이 수 이후로는 무승부밖에 될 수 없습니다. %1에 두었다면 승리를 지켰을 것입니다</translation>
    </message>
    <message>
        <source>A mistake: after this you could force a win; %1 would have kept the win</source>
        <translation>실수: 이후 플레이어가 반드시 이길 수 있게 되었습니다. %1에 두었다면 승리를 지켰을 것입니다</translation>
    </message>
    <message>
        <source>A mistake: after this you could force a win; %1 would have held the draw</source>
        <translation>실수: 이후 플레이어가 반드시 이길 수 있게 되었습니다. %1에 두었다면 무승부를 지켰을 것입니다</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could force a win; %1 would have kept the win</source>
        <translation>실수: 이후 컴퓨터가 반드시 이길 수 있게 되었습니다. %1에 두었다면 승리를 지켰을 것입니다</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could force a win; %1 would have held the draw</source>
        <translation>실수: 이후 컴퓨터가 반드시 이길 수 있게 되었습니다. %1에 두었다면 무승부를 지켰을 것입니다</translation>
    </message>
    <message>
        <source>A mistake: after this %2 could force a win; %1 would have kept the win</source>
        <translation>실수: 이후 %2 쪽이 반드시 이길 수 있게 되었습니다. %1에 두었다면 승리를 지켰을 것입니다</translation>
    </message>
    <message>
        <source>A mistake: after this %2 could force a win; %1 would have held the draw</source>
        <translation>실수: 이후 %2 쪽이 반드시 이길 수 있게 되었습니다. %1에 두었다면 무승부를 지켰을 것입니다</translation>
    </message>
    <message>
        <source>Completed %1 and won</source>
        <translation>%1을 완성하여 이겼습니다</translation>
    </message>
    <message>
        <source>Made two lines at once, %1 and %2: only one can be blocked</source>
        <translation>%1과 %2의 두 줄을 한 번에 만들었습니다: 하나만 막을 수 있습니다</translation>
    </message>
    <message>
        <source>Set up two lines at once: once %1 is blocked at %2, a mark at %3 makes two</source>
        <translation>두 줄을 한 번에 만들 준비를 했습니다: %1이 %2에서 막히면 %3에 기호를 두어 두 줄을 만들 수 있습니다</translation>
    </message>
    <message>
        <source>Kept the win</source>
        <translation>승리를 지켰습니다</translation>
    </message>
    <message>
        <source>Kept the draw: the only move that did</source>
        <translation>무승부를 지켰습니다: 그렇게 할 수 있는 유일한 수였습니다</translation>
    </message>
    <message>
        <source>Kept the draw</source>
        <translation>무승부를 지켰습니다</translation>
    </message>
    <message>
        <source>The game was already lost</source>
        <translation>이미 진 게임이었습니다</translation>
    </message>
    <message>
        <source>Result: a draw, the board full and no line complete</source>
        <translation>결과: 무승부. 게임판이 가득 찼고 완성된 줄이 없습니다</translation>
    </message>
    <message>
        <source>Result: you won, completing %1 at %2, after two lines at once at %3</source>
        <translation>결과: 플레이어 승리. %3에서 두 줄을 한 번에 만든 뒤 %2에서 %1을 완성했습니다</translation>
    </message>
    <message>
        <source>Result: you won, completing %1 at %2</source>
        <translation>결과: 플레이어 승리. %2에서 %1을 완성했습니다</translation>
    </message>
    <message>
        <source>Result: the computer won, completing %1 at %2, after two lines at once at %3</source>
        <translation>결과: 컴퓨터 승리. %3에서 두 줄을 한 번에 만든 뒤 %2에서 %1을 완성했습니다</translation>
    </message>
    <message>
        <source>Result: the computer won, completing %1 at %2</source>
        <translation>결과: 컴퓨터 승리. %2에서 %1을 완성했습니다</translation>
    </message>
    <message>
        <source>Result: %4 won, completing %1 at %2, after two lines at once at %3</source>
        <translation>결과: %4 승리. %3에서 두 줄을 한 번에 만든 뒤 %2에서 %1을 완성했습니다</translation>
    </message>
    <message>
        <source>Result: %3 won, completing %1 at %2</source>
        <translation>결과: %3 승리. %2에서 %1을 완성했습니다</translation>
    </message>
</context>
<context>
    <name>ReasoningWindow</name>
    <message>
        <source>Move %1: the computer played %2 in %3 at level %4, strategy: %5</source>
        <translation>%1번째 수: 컴퓨터가 레벨 %4에서 %3에 %2를 두었습니다. 전략: %5</translation>
    </message>
    <message>
        <source>Move %1: you played %2 in %3</source>
        <translation>%1번째 수: 플레이어가 %3에 %2를 두었습니다</translation>
    </message>
    <message>
        <source>Move %1: %2 played in %3</source>
        <translation>%1번째 수: %2가 %3에 두었습니다</translation>
    </message>
    <message>
        <source>The game&apos;s first mistake</source>
        <translation>이 게임의 첫 실수</translation>
    </message>
    <message>
        <source>Computer&apos;s reasoning</source>
        <translation>컴퓨터의 생각</translation>
    </message>
    <message>
        <source>On each small board: the cell played is framed, the cells the computer weighed are shaded, and a better cell is drawn dashed.</source>
        <translation>각 작은 게임판에서 둔 칸은 테두리로, 컴퓨터가 검토한 칸은 음영으로, 더 나은 칸은 점선으로 표시됩니다.</translation>
    </message>
    <message>
        <source>&amp;Show the log&apos;s lines</source>
        <translation>로그 줄 보기(&amp;S)</translation>
    </message>
    <message>
        <source>Each card with the lines the computer wrote to its log for that move</source>
        <translation>각 카드에 그 수에서 컴퓨터가 로그에 쓴 줄을 함께 표시합니다</translation>
    </message>
    <message>
        <source>Moves of this game</source>
        <translation>이 게임의 수</translation>
    </message>
    <message>
        <source>Human VS Human: the computer does not play</source>
        <translation>사람 대 사람: 컴퓨터는 두지 않습니다</translation>
    </message>
    <message>
        <source>Human VS CPU, the computer playing perfectly: Never lose</source>
        <translation>사람 대 컴퓨터, 컴퓨터가 완벽하게 둡니다: 절대 지지 않기</translation>
    </message>
    <message>
        <source>Human VS CPU, the computer at level %1</source>
        <translation>사람 대 컴퓨터, 컴퓨터 레벨 %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1. The game&apos;s first mistake</source>
        <translation>%1. 이 게임의 첫 실수</translation>
    </message>
    <message>
        <source>No moves yet in this game.</source>
        <translation>이 게임에서는 아직 둔 수가 없습니다.</translation>
    </message>
    <message>
        <source>No mistake so far: every move kept what the position held.</source>
        <translation>지금까지 실수 없음: 모든 수가 형세를 그대로 지켰습니다.</translation>
    </message>
    <message>
        <source>The first mistake: move %1, %2 in %3.</source>
        <translation>첫 실수: %1번째 수, %3에 둔 %2.</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>%1 has won</source>
        <extracomment>The result, in large letters under the board; %1 is the mark &quot;X&quot; or &quot;O&quot;.</extracomment>
        <translation>%1 승리</translation>
    </message>
    <message>
        <source>Nobody has won</source>
        <translation>승자 없음</translation>
    </message>
    <message>
        <source>%1 has won!</source>
        <extracomment>The result between two people, in large letters under the board; %1 is the mark &quot;X&quot; or &quot;O&quot;.</extracomment>
        <translation>%1 승리!</translation>
    </message>
    <message>
        <source>Nobody has won!</source>
        <translation>승자 없음!</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>Against the computer</source>
        <translation>컴퓨터와 대전</translation>
    </message>
    <message>
        <source>Between two people</source>
        <translation>두 사람 대전</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A row of the score as a screen reader reads it: %1 the row (&quot;Level 3, Hard&quot;), %2 its first count (&quot;you won 1&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>전적</translation>
    </message>
    <message>
        <source>You won</source>
        <translation>플레이어 승리</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>무승부</translation>
    </message>
    <message>
        <source>The computer won</source>
        <translation>컴퓨터 승리</translation>
    </message>
    <message>
        <source>Never lose</source>
        <extracomment>The score&apos;s row of the games played while &quot;Never lose&quot; was on.</extracomment>
        <translation>절대 지지 않기</translation>
    </message>
    <message>
        <source>X won</source>
        <translation>X 승리</translation>
    </message>
    <message>
        <source>O won</source>
        <translation>O 승리</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>게임 수</translation>
    </message>
    <message>
        <source>you won %1</source>
        <extracomment>A count of the score, read aloud: &quot;you won 1&quot;.</extracomment>
        <translation>플레이어 승리 %1회</translation>
    </message>
    <message>
        <source>drawn %1</source>
        <extracomment>A count of the score, read aloud: &quot;drawn 0&quot;.</extracomment>
        <translation>무승부 %1회</translation>
    </message>
    <message>
        <source>the computer won %1</source>
        <extracomment>A count of the score, read aloud: &quot;the computer won 0&quot;.</extracomment>
        <translation>컴퓨터 승리 %1회</translation>
    </message>
    <message>
        <source>X won %1</source>
        <extracomment>A count of the score, read aloud: &quot;X won 1&quot;.</extracomment>
        <translation>X 승리 %1회</translation>
    </message>
    <message>
        <source>O won %1</source>
        <extracomment>A count of the score, read aloud: &quot;O won 0&quot;.</extracomment>
        <translation>O 승리 %1회</translation>
    </message>
    <message>
        <source>&amp;Reset scores</source>
        <extracomment>The score dialog&apos;s button; &amp; marks its access letter.</extracomment>
        <translation>전적 초기화(&amp;R)</translation>
    </message>
    <message>
        <source>Reset scores</source>
        <translation>전적 초기화</translation>
    </message>
    <message>
        <source>Set every count of the score back to 0? This cannot be undone.</source>
        <translation>전적의 모든 횟수를 0으로 되돌리시겠습니까? 이 작업은 실행 취소할 수 없습니다.</translation>
    </message>
    <message>
        <source>The score is reset: every count is 0.</source>
        <translation>전적을 초기화했습니다: 모든 횟수가 0입니다.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quoxel: the settings in %1 are not a regular file; the game starts as new and leaves it as it is</source>
        <translation>quoxel: %1의 설정이 일반 파일이 아닙니다. 게임을 처음 상태로 시작하며 해당 파일은 그대로 둡니다</translation>
    </message>
    <message>
        <source>quoxel: the settings in %1 are larger than the game ever writes; the game starts as new and leaves them as they are</source>
        <translation>quoxel: %1의 설정이 게임이 기록할 수 있는 크기보다 큽니다. 게임을 처음 상태로 시작하며 해당 파일은 그대로 둡니다</translation>
    </message>
    <message>
        <source>quoxel: cannot read the settings in %1; the game starts as new</source>
        <translation>quoxel: %1의 설정을 읽을 수 없습니다. 게임을 처음 상태로 시작합니다</translation>
    </message>
    <message>
        <source>quoxel: cannot keep the settings in %1 (%2); the change is not saved</source>
        <translation>quoxel: %1에 설정을 저장할 수 없습니다(%2). 변경 사항이 저장되지 않습니다</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>%1, row %2 column %3</source>
        <extracomment>A mark just written; %1 is &quot;X&quot; or &quot;O&quot;, %2 and %3 the cell&apos;s row and column.</extracomment>
        <translation>%1, %2행 %3열</translation>
    </message>
    <message>
        <source>Computer: %1, row %2 column %3</source>
        <extracomment>The computer&apos;s reply; %1 is &quot;X&quot; or &quot;O&quot;, %2 and %3 the cell&apos;s row and column.</extracomment>
        <translation>컴퓨터: %1, %2행 %3열</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>무승부</translation>
    </message>
    <message>
        <source>The computer wins: %1</source>
        <translation>컴퓨터 승리: %1</translation>
    </message>
    <message>
        <source>You win: %1</source>
        <translation>플레이어 승리: %1</translation>
    </message>
    <message>
        <source>%1 wins: %2</source>
        <translation>%1 승리: %2</translation>
    </message>
    <message>
        <source>%1 to play</source>
        <translation>%1 차례</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>빈칸</translation>
    </message>
    <message>
        <source>Row %1: %2, %3, %4</source>
        <translation>%1행: %2, %3, %4</translation>
    </message>
    <message>
        <source>Hint: %1. Played well from here, this wins</source>
        <extracomment>A hint where the side to move can force a win; %1 is the cell.</extracomment>
        <translation>힌트: %1. 여기서부터 잘 두면 이깁니다</translation>
    </message>
    <message>
        <source>Hint: %1. The game is lost against best play; this holds out longest</source>
        <extracomment>A hint where best play by the other side wins whatever is played; %1 is the cell.</extracomment>
        <translation>힌트: %1. 상대가 최선으로 두면 지는 게임이지만, 이 수가 가장 오래 버팁니다</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>힌트: %1</translation>
    </message>
    <message>
        <source>No hint: the game is over</source>
        <translation>힌트 없음: 게임이 끝났습니다</translation>
    </message>
    <message>
        <source>No hint: the board is full</source>
        <translation>힌트 없음: 게임판이 가득 찼습니다</translation>
    </message>
    <message>
        <source>Nothing has been said yet</source>
        <translation>아직 안내한 내용이 없습니다</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>새 게임</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <extracomment>%1 is the marks taken back: &quot;X, row 2 column 2; O, row 1 column 1&quot;.</extracomment>
        <translation>실행 취소됨: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <extracomment>%1 is the marks put back: &quot;X, row 2 column 2; O, row 1 column 1&quot;.</extracomment>
        <translation>다시 실행됨: %1</translation>
    </message>
    <message>
        <source>%1: on</source>
        <extracomment>%1 is an option of the menu, just ticked: &quot;Never lose: on&quot;.</extracomment>
        <translation>%1: 켬</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>%1 is an option of the menu, just unticked: &quot;Never lose: off&quot;.</extracomment>
        <translation>%1: 끔</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>%1행 %2열</translation>
    </message>
    <message>
        <source>diagonal from top left</source>
        <translation>왼쪽 위 대각선</translation>
    </message>
    <message>
        <source>diagonal from top right</source>
        <translation>오른쪽 위 대각선</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>%1행</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>%1열</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Your settings and score cannot be kept: %1. The game goes on, and tries again at each change.</source>
        <translation>설정과 전적을 저장할 수 없습니다: %1. 게임은 계속되며, 변경할 때마다 다시 시도합니다.</translation>
    </message>
    <message>
        <source>Your settings and score are kept again.</source>
        <translation>설정과 전적이 다시 저장됩니다.</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>Right-click or press the Menu key for the menu</source>
        <translation>마우스 오른쪽 버튼을 클릭하거나 메뉴 키를 누르면 메뉴가 열립니다</translation>
    </message>
    <message>
        <source>Two people take turns at this window</source>
        <translation>두 사람이 이 창에서 번갈아 둡니다</translation>
    </message>
    <message>
        <source>You play against the computer</source>
        <translation>컴퓨터와 대전합니다</translation>
    </message>
    <message>
        <source>The computer makes the first move of every new game; a change starts a new game</source>
        <translation>새 게임마다 컴퓨터가 첫 수를 둡니다. 바꾸면 새 게임이 시작됩니다</translation>
    </message>
    <message>
        <source>Start a new game; Undo brings this one back</source>
        <translation>새 게임을 시작합니다. “실행 취소”로 이 게임을 되돌릴 수 있습니다</translation>
    </message>
    <message>
        <source>The computer&apos;s reasoning in this game, line by line</source>
        <translation>이 게임에서 컴퓨터의 생각을 한 줄씩 보여 줍니다</translation>
    </message>
    <message>
        <source>The mark the next move writes</source>
        <translation>다음 수에 쓰일 기호</translation>
    </message>
    <message>
        <source>The level does not apply while &quot;Never lose&quot; is on: the computer plays perfectly</source>
        <translation>“절대 지지 않기”가 켜져 있는 동안에는 레벨이 적용되지 않습니다: 컴퓨터가 완벽하게 둡니다</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Spiel</source>
        <extracomment>The title of the group of options beside the board (the English text is German for &quot;game&quot;).</extracomment>
        <translation>게임</translation>
    </message>
    <message>
        <source>Human VS Human</source>
        <extracomment>A radio button 121 pixels wide, its circle included.</extracomment>
        <translation>사람 대 사람</translation>
    </message>
    <message>
        <source>Human VS CPU</source>
        <extracomment>A radio button 97 pixels wide, its circle included.</extracomment>
        <translation>사람 대 컴퓨터</translation>
    </message>
    <message>
        <source>CPU starts</source>
        <extracomment>A check box 89 pixels wide, its box included: the computer makes the first move of every game.</extracomment>
        <translation>컴퓨터 선공</translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>Above the computer&apos;s level slider, 29 pixels wide.</extracomment>
        <translation>레벨:</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>The button that starts a new game.</extracomment>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Next:</source>
        <extracomment>In large letters before the mark that is played next, 80 pixels wide: a short word.</extracomment>
        <translation>다음:</translation>
    </message>
</context>
</TS>
