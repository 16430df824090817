<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name>Actions</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>About Quoxel</source>
        <translation>Acerca do Quoxel</translation>
    </message>
    <message>
        <source>Noughts and crosses against a friend or the computer.</source>
        <translation>Jogo do galo contra um amigo ou contra o computador.</translation>
    </message>
    <message>
        <source>MIT licence. Copyright (c) 2026 The Quoxel developers.</source>
        <translation>Licença MIT. Copyright (c) 2026 Os programadores do Quoxel.</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>Su&amp;gestão</translation>
    </message>
    <message>
        <source>Read the &amp;board</source>
        <translation>Ler o ta&amp;buleiro</translation>
    </message>
    <message>
        <source>Sa&amp;y that again</source>
        <translation>&amp;Repetir o último anúncio</translation>
    </message>
    <message>
        <source>&amp;Computer&apos;s reasoning</source>
        <translation>Raciocínio do &amp;computador</translation>
    </message>
    <message>
        <source>Show the computer&apos;s &amp;last move</source>
        <translation>Mostrar a ú&amp;ltima jogada do computador</translation>
    </message>
    <message>
        <source>&amp;Pause before the computer replies</source>
        <translation>P&amp;ausa antes da resposta do computador</translation>
    </message>
    <message>
        <source>Ne&amp;ver lose</source>
        <translation>Nunca &amp;perder</translation>
    </message>
    <message>
        <source>&amp;Score</source>
        <translation>P&amp;ontuação</translation>
    </message>
    <message>
        <source>Re&amp;member my settings</source>
        <translation>Le&amp;mbrar as minhas definições</translation>
    </message>
    <message>
        <source>Ho&amp;w to play</source>
        <translation>Como &amp;jogar</translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation>Atalhos de &amp;teclado</translation>
    </message>
    <message>
        <source>&amp;About Quoxel</source>
        <translation>Acerca do &amp;Quoxel</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>Open this window&apos;s menu</source>
        <translation>Abrir o menu desta janela</translation>
    </message>
    <message>
        <source>R&amp;edo</source>
        <translation>R&amp;efazer</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Widget style: Fusion, Windows, ...</source>
        <translation>Estilo dos elementos gráficos: Fusion, Windows, …</translation>
    </message>
    <message>
        <source>A Qt style sheet for the window.</source>
        <translation>Uma folha de estilo Qt para a janela.</translation>
    </message>
    <message>
        <source>Print how many widgets were left at exit.</source>
        <translation>Indicar, ao sair, quantos elementos gráficos restavam.</translation>
    </message>
    <message>
        <source>Noughts and crosses against a friend or the computer.</source>
        <translation>Jogo do galo contra um amigo ou contra o computador.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>quoxel: %1 Try &apos;quoxel --help&apos;.</source>
        <translation>quoxel: %1 Experimente «quoxel --help».</translation>
    </message>
    <message>
        <source>the platform %1 with no display (DISPLAY is not set)</source>
        <extracomment>A platform tried, put after &quot;with&quot; in &quot;quoxel: cannot open a window with %1&quot;.</extracomment>
        <translation>a plataforma %1 sem ecrã (a variável DISPLAY não está definida)</translation>
    </message>
    <message>
        <source>the platform %1 on the display %2</source>
        <extracomment>A platform tried, %2 the display&apos;s name (&quot;:0&quot;, &quot;wayland-0&quot;).</extracomment>
        <translation>a plataforma %1 no ecrã %2</translation>
    </message>
    <message>
        <source>the platform %1</source>
        <translation>a plataforma %1</translation>
    </message>
    <message>
        <source>%1, nor with %2</source>
        <extracomment>Two or more platforms tried: %1 those before (itself this text where three were tried), %2 the next one.</extracomment>
        <translation>%1, nem com %2</translation>
    </message>
    <message>
        <source>quoxel: cannot open a window with %1</source>
        <translation>quoxel: não é possível abrir uma janela com %1</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a scale factor from 0.1 to 10; ignored</source>
        <translation>quoxel: %1=%2 não é um fator de escala entre 0,1 e 10; é ignorado</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a list of scale factors from 0.1 to 10; ignored</source>
        <translation>quoxel: %1=%2 não é uma lista de fatores de escala entre 0,1 e 10; é ignorado</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a DPI from 10 to 960; ignored</source>
        <translation>quoxel: %1=%2 não é um valor de DPI entre 10 e 960; é ignorado</translation>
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
        <translation>O jogo</translation>
    </message>
    <message>
        <source>Two sides write X and O on the board in turn. The first to fill a row, a column or a diagonal with its mark wins; a full board without such a line is a draw, &quot;Nobody has won&quot;.</source>
        <translation>Os dois jogadores escrevem, à vez, X e O no tabuleiro. Ganha o primeiro que preencher uma linha, uma coluna ou uma diagonal com a sua marca; um tabuleiro cheio sem nenhuma linha assim é um empate, «Ninguém ganhou».</translation>
    </message>
    <message>
        <source>Click a free cell, or press its digit (1 to 9 in reading order, the keypad as it is laid out), to write the mark shown after &quot;Next:&quot;. A taken cell, or a click once the game is over, is answered by a message and changes nothing.</source>
        <translation>Clique numa casa livre, ou prima o algarismo correspondente (de 1 a 9 pela ordem de leitura; no teclado numérico, pela disposição das teclas), para escrever a marca indicada depois de «Vez:». Uma casa ocupada, ou um clique com o jogo já terminado, tem como resposta uma mensagem e não altera nada.</translation>
    </message>
    <message>
        <source>Against the computer or a friend</source>
        <translation>Contra o computador ou um amigo</translation>
    </message>
    <message>
        <source>&quot;Human VS CPU&quot;, the mode at start: you play against the computer, which answers each of your moves at once. &quot;Human VS Human&quot;: two people take turns at this window. The mode can change in the middle of a game; the board stays.</source>
        <translation>«Contra o computador», o modo inicial: o computador responde de imediato a cada jogada sua. «Dois jogadores»: duas pessoas jogam à vez nesta janela. O modo pode ser mudado a meio de um jogo; o tabuleiro mantém-se.</translation>
    </message>
    <message>
        <source>The levels</source>
        <translation>Os níveis</translation>
    </message>
    <message>
        <source>The slider sets how the computer plays, from &quot;Easy&quot; (level 0) to &quot;Hard&quot; (level 3, the level at start):</source>
        <translation>O controlo deslizante define como o computador joga, de «Fácil» (nível 0) a «Difícil» (nível 3, o nível inicial):</translation>
    </message>
    <message>
        <source>Who starts, and with which mark</source>
        <translation>Quem começa, e com que marca</translation>
    </message>
    <message>
        <source>&quot;Reset&quot;, or %1, starts a new game. It opens with the mark the last game ended on, so the next game may start with O rather than X: the mark after &quot;Next:&quot; is the one the first move writes.</source>
        <translation>«Recomeçar», ou %1, inicia um novo jogo. Este começa com a marca com que o último jogo terminou, pelo que o jogo seguinte pode começar com O em vez de X: a marca depois de «Vez:» é a que a primeira jogada escreve.</translation>
    </message>
    <message>
        <source>When &quot;CPU starts&quot; is ticked, the computer makes the first move of every new game. Ticking or unticking it starts a new game.</source>
        <translation>Quando a opção «Computador inicia» está marcada, o computador faz a primeira jogada de cada novo jogo. Marcá-la ou desmarcá-la inicia um novo jogo.</translation>
    </message>
    <message>
        <source>The log and the computer&apos;s reasoning</source>
        <translation>O registo e o raciocínio do computador</translation>
    </message>
    <message>
        <source>The box at the bottom is the computer&apos;s log: as it moves, it lists the strategies it tries, drops or plays, in its own words, and a last line &quot;Anylse:&quot; or &quot;Analyse:&quot; with the board read as a number.</source>
        <translation>A caixa em baixo é o registo do computador: à medida que joga, enumera, por palavras suas, as estratégias que tenta, abandona ou joga, e uma última linha «Análise:» com o tabuleiro lido como um número.</translation>
    </message>
    <message>
        <source>The log names a cell by two digits, its row and then its column: &quot;13&quot; is row 1, column 3. Its defence lines check the rows as &quot;Strategy 1&quot; to &quot;Strategy 3&quot; and the columns as &quot;Row 1&quot; to &quot;Row 3&quot;, so &quot;Leak in Row2 found&quot; may mean row 2 or column 2; the reasoning window says which, in plain words.</source>
        <translation>O registo indica uma casa com dois algarismos, a linha e depois a coluna: «13» é a linha 1, coluna 3. Na defesa, o registo verifica as linhas como «estratégia 1» a «estratégia 3» e as colunas como «linha 1» a «linha 3», pelo que «Brecha encontrada na linha 2» pode querer dizer a linha 2 ou a coluna 2; a janela do raciocínio diz qual, por palavras simples.</translation>
    </message>
    <message>
        <source>&quot;Computer&apos;s reasoning&quot; (%1) tells the game in a window of its own, move by move: the level and the strategy of each of the computer&apos;s marks, the cells it weighed, and whether each move, yours too, kept the win or the draw, with the idea behind it: a win missed, a threat not blocked, two lines at once made or allowed, the only move that held the draw. Its last card tells how the game ended.</source>
        <translation>«Raciocínio do computador» (%1) conta o jogo numa janela própria, jogada a jogada: o nível e a estratégia de cada marca do computador, as casas que ponderou e se cada jogada, incluindo as suas, manteve a vitória ou o empate, com a ideia por trás: uma vitória desperdiçada, uma ameaça não bloqueada, duas linhas de uma vez feitas ou permitidas, a única jogada que segurava o empate. O último cartão conta como o jogo terminou.</translation>
    </message>
    <message>
        <source>Help while you play</source>
        <translation>Ajuda durante o jogo</translation>
    </message>
    <message>
        <source>%1 gives a hint: the focus moves to the best cell for the side to move, which is ringed until the next move, and a note at the cell names it, with what best play holds from there when it is a win or a loss.</source>
        <translation>%1 dá uma sugestão: o foco passa para a melhor casa para quem tem a vez, que fica rodeada por um círculo até à jogada seguinte, e uma nota junto à casa indica-a, dizendo, quando se trata de uma vitória ou de uma derrota, o que o melhor jogo garante a partir daí.</translation>
    </message>
    <message>
        <source>%1 undoes: against the computer your move and its reply, between people one mark; after a new game it brings the last game back whole. %2 redoes.</source>
        <translation>%1 desfaz: contra o computador, a sua jogada e a resposta dele; entre duas pessoas, uma marca; depois de um novo jogo, recupera o último jogo inteiro. %2 refaz.</translation>
    </message>
    <message>
        <source>&quot;Score&quot; (%1) shows the wins, draws and losses against the computer at each level, and the games between two people.</source>
        <translation>«Pontuação» (%1) mostra as vitórias, os empates e as derrotas contra o computador em cada nível, e os jogos entre duas pessoas.</translation>
    </message>
    <message>
        <source>&quot;Never lose&quot;, in the menu, has the computer play perfectly, so that it never loses: a partner to learn against. The level slider is set aside while it is on, and its games count in a row of their own in the score.</source>
        <translation>«Nunca perder», no menu, faz o computador jogar na perfeição, de modo que nunca perde: um adversário com quem aprender. Enquanto a opção estiver ativa, o controlo do nível fica sem efeito, e esses jogos contam numa linha própria da pontuação.</translation>
    </message>
    <message>
        <source>%1 reads the whole board row by row, and %2 says the last announcement again, to a screen reader and as a note over the board.</source>
        <translation>%1 lê o tabuleiro inteiro, linha a linha, e %2 repete o último anúncio, para o leitor de ecrã e numa nota sobre o tabuleiro.</translation>
    </message>
    <message>
        <source>The menu</source>
        <translation>O menu</translation>
    </message>
    <message>
        <source>Right-click anywhere in the window but the log, or press the Menu key or %1, for the window&apos;s menu: a new game, undo and redo, the hint, the computer&apos;s reasoning, the options, the score, this help and the list of keys.</source>
        <translation>Clique com o botão direito em qualquer ponto da janela exceto no registo, ou prima a tecla Menu ou %1, para abrir o menu da janela: novo jogo, desfazer e refazer, a sugestão, o raciocínio do computador, as opções, a pontuação, esta ajuda e a lista de teclas.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;: %2</source>
        <extracomment>A line of How to play&apos;s list of keys: %1 the keys, %2 what they do.</extracomment>
        <translation>&lt;b&gt;%1&lt;/b&gt;: %2</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Como jogar</translation>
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
        <translation>Jogar na casa com esse número, pela ordem de leitura</translation>
    </message>
    <message>
        <source>Keypad 1 … 9</source>
        <translation>Teclado numérico 1 … 9</translation>
    </message>
    <message>
        <source>Play the cell in the keypad&apos;s layout (7 8 9 on top)</source>
        <translation>Jogar na casa segundo a disposição do teclado numérico (7 8 9 em cima)</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Teclas de seta</translation>
    </message>
    <message>
        <source>Move between the cells</source>
        <translation>Deslocar-se entre as casas</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>Play the cell that has the focus</source>
        <translation>Jogar na casa que tem o foco</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Move through the controls</source>
        <translation>Percorrer os controlos</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Easy</source>
        <extracomment>Above the level slider&apos;s low end, 23 pixels wide: a word of at most five or six letters. It also names level 0, &quot;Level 0, Easy&quot;.</extracomment>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>Above the level slider&apos;s high end, 23 pixels wide: a word of at most five or six letters. It also names level 3, &quot;Level 3, Hard&quot;.</extracomment>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Level %1, %2</source>
        <extracomment>A level at an end of the slider: %1 its number, %2 the word at that end (&quot;Easy&quot;, &quot;Hard&quot;).</extracomment>
        <translation>Nível %1, %2</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nível %1</translation>
    </message>
    <message>
        <source>takes the centre, then plays along rows and columns; stronger than level 1, weaker than levels 2 and 3</source>
        <translation>ocupa o centro e depois joga ao longo das linhas e das colunas; mais forte do que o nível 1, mais fraco do que os níveis 2 e 3</translation>
    </message>
    <message>
        <source>takes the first free cell, reading from the top left; the weakest level</source>
        <translation>ocupa a primeira casa livre, lendo a partir do canto superior esquerdo; o nível mais fraco</translation>
    </message>
    <message>
        <source>blocks your lines, and takes a corner when it holds the centre; stronger than levels 0 and 1</source>
        <translation>bloqueia as suas linhas e ocupa um canto quando tem o centro; mais forte do que os níveis 0 e 1</translation>
    </message>
    <message>
        <source>completes its own lines, then blocks yours; the strongest level</source>
        <translation>completa primeiro as próprias linhas e depois bloqueia as suas; o nível mais forte</translation>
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
        <translation>Análise: %1</translation>
    </message>
    <message>
        <source>Anylse: %1</source>
        <extracomment>The computer&apos;s log; %1 is the board read as one number.</extracomment>
        <translation>Análise: %1</translation>
    </message>
    <message>
        <source>Building Field...</source>
        <translation>A construir o tabuleiro…</translation>
    </message>
    <message>
        <source>Perfect play</source>
        <extracomment>A line of the computer&apos;s log while &quot;Never lose&quot; is on, in place of its strategies&apos; lines.</extracomment>
        <translation>Jogo perfeito</translation>
    </message>
    <message>
        <source>Low Lewel Choice: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Escolha de nível baixo: %1-%2</translation>
    </message>
    <message>
        <source>Check &quot;Nonsenese&quot; stragety: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>A verificar a estratégia «Disparate»: %1-%2</translation>
    </message>
    <message>
        <source>~ Starting Specialstragety ~</source>
        <translation>~ A iniciar a estratégia especial ~</translation>
    </message>
    <message>
        <source>Specialstragety playable in %1 %2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Estratégia especial jogável em %1 %2</translation>
    </message>
    <message>
        <source>Specialstragety playable in%1 3</source>
        <extracomment>%1 is the row of a cell in the third column.</extracomment>
        <translation>Estratégia especial jogável em %1 3</translation>
    </message>
    <message>
        <source>~ Starting defence~</source>
        <translation>~ A iniciar a defesa ~</translation>
    </message>
    <message>
        <source>Checking Strategy %1 for leaks</source>
        <extracomment>%1 is a row of the board, which the log calls a strategy.</extracomment>
        <translation>A procurar brechas na estratégia %1</translation>
    </message>
    <message>
        <source>Checking Row %1 for leaks</source>
        <extracomment>%1 is a column of the board, which the log calls a row.</extracomment>
        <translation>A procurar brechas na linha %1</translation>
    </message>
    <message>
        <source>Leak in Row%1 found</source>
        <extracomment>%1 is the row or the column that was checked.</extracomment>
        <translation>Brecha encontrada na linha %1</translation>
    </message>
    <message>
        <source>Checking Strategy 11-22-33 for leaks</source>
        <translation>A procurar brechas na estratégia 11-22-33</translation>
    </message>
    <message>
        <source>Leak in Stragety 11-22-33 found!</source>
        <translation>Brecha encontrada na estratégia 11-22-33!</translation>
    </message>
    <message>
        <source>Checking Strategy 13-22-33 for leaks</source>
        <translation>A procurar brechas na estratégia 13-22-33</translation>
    </message>
    <message>
        <source>Possibility to defend in: %1</source>
        <extracomment>%1 is the free cell&apos;s place in its row or column.</extracomment>
        <translation>Possibilidade de defesa em: %1</translation>
    </message>
    <message>
        <source>Possibility to defend in: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Possibilidade de defesa em: %1-%2</translation>
    </message>
    <message>
        <source>~ No need of defence ~</source>
        <translation>~ Defesa desnecessária ~</translation>
    </message>
    <message>
        <source>~ Starting Cross strageties ~</source>
        <translation>~ A iniciar as estratégias «Cruz» ~</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 13-22-31 inizialised:</source>
        <translation>Estratégia «Cruz» 13-22-31 iniciada:</translation>
    </message>
    <message>
        <source>Playing Stragety 13-22-31</source>
        <translation>A jogar a estratégia 13-22-31</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 13-22-31 canceled!</source>
        <translation>Estratégia «Cruz» 13-22-31 cancelada!</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 31-13-13 inizialised:</source>
        <translation>Estratégia «Cruz» 31-13-13 iniciada:</translation>
    </message>
    <message>
        <source>Playing Stragety 31-13-13</source>
        <translation>A jogar a estratégia 31-13-13</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 31-13-13 canceled</source>
        <translation>Estratégia «Cruz» 31-13-13 cancelada</translation>
    </message>
    <message>
        <source>Stragety 33-11-11 inizialised:</source>
        <translation>Estratégia 33-11-11 iniciada:</translation>
    </message>
    <message>
        <source>Playing Stragety 11-22-33</source>
        <translation>A jogar a estratégia 11-22-33</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 33-11-11 canceled</source>
        <translation>Estratégia «Cruz» 33-11-11 cancelada</translation>
    </message>
    <message>
        <source>Stragety 11-33-33 inizialised:</source>
        <translation>Estratégia 11-33-33 iniciada:</translation>
    </message>
    <message>
        <source>Playing Stragety 11-33-33</source>
        <translation>A jogar a estratégia 11-33-33</translation>
    </message>
    <message>
        <source>~ Cross-Stragety failed! ~</source>
        <translation>~ A estratégia «Cruz» falhou! ~</translation>
    </message>
    <message>
        <source>~ Starting stragety &quot;Horizontal&quot; ~</source>
        <translation>~ A iniciar a estratégia «Horizontal» ~</translation>
    </message>
    <message>
        <source>Playing stragety &quot;Horizontal&quot; in %1</source>
        <extracomment>%1 is a row of the board.</extracomment>
        <translation>A jogar a estratégia «Horizontal» em %1</translation>
    </message>
    <message>
        <source>~ Stragety &quot;Horizontal&quot; failed ~</source>
        <translation>~ A estratégia «Horizontal» falhou ~</translation>
    </message>
    <message>
        <source>~ Begin stragety &quot;Vertical&quot; ~</source>
        <translation>~ A iniciar a estratégia «Vertical» ~</translation>
    </message>
    <message>
        <source>Playing Stragety &quot;Vertical&quot; in %1</source>
        <extracomment>%1 is a column of the board.</extracomment>
        <translation>A jogar a estratégia «Vertical» em %1</translation>
    </message>
    <message>
        <source>~ Strategy &quot;Vertical&quot; failed ~</source>
        <translation>~ A estratégia «Vertical» falhou ~</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Fild is already occupied!</source>
        <extracomment>A click on a cell that already holds a mark.</extracomment>
        <translation>Esta casa já está ocupada!</translation>
    </message>
    <message>
        <source>The game has ended!</source>
        <extracomment>A click on the board after the game has ended.</extracomment>
        <translation>O jogo terminou!</translation>
    </message>
    <message>
        <source>A new game will be started!</source>
        <translation>Vai começar um novo jogo!</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>Computer&apos;s log</source>
        <translation>Registo do computador</translation>
    </message>
    <message>
        <source>Computer&apos;s log, up and down</source>
        <translation>Registo do computador, para cima e para baixo</translation>
    </message>
    <message>
        <source>Computer&apos;s log, left and right</source>
        <translation>Registo do computador, para a esquerda e para a direita</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a free cell holds.</extracomment>
        <translation>vazia</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell of the board; %3 is its mark or &quot;empty&quot;.</extracomment>
        <translation>Linha %1, coluna %2: %3</translation>
    </message>
    <message>
        <source>placed by the computer</source>
        <translation>colocada pelo computador</translation>
    </message>
    <message>
        <source>Winning line, %1</source>
        <translation>Linha vencedora, %1</translation>
    </message>
    <message>
        <source>Winning line</source>
        <translation>Linha vencedora</translation>
    </message>
    <message>
        <source>No result yet</source>
        <translation>Ainda sem resultado</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <translation>Resultado: %1</translation>
    </message>
    <message>
        <source>Next mark: %1</source>
        <translation>Próxima marca: %1</translation>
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
        <translation>Completou a linha %1 com as próprias marcas</translation>
    </message>
    <message>
        <source>Completed its own line: column %1</source>
        <translation>Completou a coluna %1 com as próprias marcas</translation>
    </message>
    <message>
        <source>Completed a line at %1 and won</source>
        <translation>Completou uma linha na %1 e ganhou</translation>
    </message>
    <message>
        <source>Blocked your line in row %1 at column %2</source>
        <translation>Bloqueou-lhe a linha %1 na coluna %2</translation>
    </message>
    <message>
        <source>Blocked your line in column %1 at row %2</source>
        <translation>Bloqueou-lhe a coluna %1 na linha %2</translation>
    </message>
    <message>
        <source>Blocked your line on the diagonal from top left at %1</source>
        <translation>Bloqueou-lhe a diagonal a partir do canto superior esquerdo, na %1</translation>
    </message>
    <message>
        <source>Blocked your line on the diagonal from top right at %1</source>
        <translation>Bloqueou-lhe a diagonal a partir do canto superior direito, na %1</translation>
    </message>
    <message>
        <source>Took the corner at %1: its opposite corner was free</source>
        <translation>Ocupou o canto na %1: o canto oposto estava livre</translation>
    </message>
    <message>
        <source>Took the corner at %1</source>
        <translation>Ocupou o canto na %1</translation>
    </message>
    <message>
        <source>Took the corner at %1: it already held the opposite corner, at %2</source>
        <translation>Ocupou o canto na %1: já tinha o canto oposto, na %2</translation>
    </message>
    <message>
        <source>Started on row %1, which was empty: %2</source>
        <translation>Começou pela linha %1, que estava vazia: %2</translation>
    </message>
    <message>
        <source>Built on its own mark in column %1: %2</source>
        <translation>Continuou a partir da sua própria marca na coluna %1: %2</translation>
    </message>
    <message>
        <source>Built on its own mark in row %1: %2</source>
        <translation>Continuou a partir da sua própria marca na linha %1: %2</translation>
    </message>
    <message>
        <source>Perfect play: won at %1</source>
        <translation>Jogo perfeito: ganhou na %1</translation>
    </message>
    <message>
        <source>Perfect play: kept the win</source>
        <translation>Jogo perfeito: manteve a vitória</translation>
    </message>
    <message>
        <source>Perfect play: held out as long as it could</source>
        <translation>Jogo perfeito: resistiu o mais possível</translation>
    </message>
    <message>
        <source>Perfect play: kept the draw</source>
        <translation>Jogo perfeito: manteve o empate</translation>
    </message>
    <message>
        <source>The board was full: it placed nothing</source>
        <translation>O tabuleiro estava cheio: não colocou nenhuma marca</translation>
    </message>
    <message>
        <source>At level 1 it takes the first free cell: %1</source>
        <translation>No nível 1, ocupa a primeira casa livre: %1</translation>
    </message>
    <message>
        <source>Took the centre: it was free</source>
        <translation>Ocupou o centro: estava livre</translation>
    </message>
    <message>
        <source>Took the first free cell, %1: nothing else applied</source>
        <translation>Ocupou a primeira casa livre, %1: nada mais se aplicava</translation>
    </message>
    <message>
        <source>first free cell</source>
        <translation>primeira casa livre</translation>
    </message>
    <message>
        <source>completion</source>
        <translation>completar</translation>
    </message>
    <message>
        <source>defence</source>
        <translation>defesa</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>centro</translation>
    </message>
    <message>
        <source>cross</source>
        <translation>cruz</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>horizontal</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>vertical</translation>
    </message>
    <message>
        <source>last resort</source>
        <translation>último recurso</translation>
    </message>
    <message>
        <source>perfect play</source>
        <translation>jogo perfeito</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>A mistake: you could have won at once at %1, completing %2</source>
        <translation>Um erro: podia ter ganho de imediato na %1, completando a %2</translation>
    </message>
    <message>
        <source>A mistake: it could have won at once at %1, completing %2</source>
        <translation>Um erro: o computador podia ter ganho de imediato na %1, completando a %2</translation>
    </message>
    <message>
        <source>A mistake: %3 could have won at once at %1, completing %2</source>
        <translation>Um erro: o %3 podia ter ganho de imediato na %1, completando a %2</translation>
    </message>
    <message>
        <source>A mistake: the computer threatened %1, and only %2 stopped it</source>
        <translation>Um erro: o computador ameaçava a %1, e só uma marca na %2 o impedia</translation>
    </message>
    <message>
        <source>A mistake: you threatened %1, and only %2 stopped it</source>
        <translation>Um erro: deixou passar a sua ameaça na %1, que só uma marca na %2 travava</translation>
    </message>
    <message>
        <source>A mistake: %3 threatened %1, and only %2 stopped it</source>
        <translation>Um erro: o %3 ameaçava a %1, e só uma marca na %2 o impedia</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Um erro: depois disto, o computador podia fazer duas linhas de uma vez na %1, a %2 e a %3, e só uma pode ser bloqueada</translation>
    </message>
    <message>
        <source>A mistake: after this you could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Um erro: isto permitia-lhe fazer duas linhas de uma vez na %1, a %2 e a %3, e só uma pode ser bloqueada</translation>
    </message>
    <message>
        <source>A mistake: after this %4 could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Um erro: depois disto, o %4 podia fazer duas linhas de uma vez na %1, a %2 e a %3, e só uma pode ser bloqueada</translation>
    </message>
    <message>
        <source>A mistake: after this the game can only be drawn; %1 would have kept the win</source>
        <translation>Um erro: depois disto, o jogo só pode acabar empatado; jogar na %1 teria mantido a vitória</translation>
    </message>
    <message>
        <source>A mistake: after this you could force a win; %1 would have kept the win</source>
        <translation>Um erro: isto permitia-lhe forçar a vitória; jogar na %1 teria mantido a vitória</translation>
    </message>
    <message>
        <source>A mistake: after this you could force a win; %1 would have held the draw</source>
        <translation>Um erro: isto permitia-lhe forçar a vitória; jogar na %1 teria garantido o empate</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could force a win; %1 would have kept the win</source>
        <translation>Um erro: depois disto, o computador podia forçar a vitória; jogar na %1 teria mantido a vitória</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could force a win; %1 would have held the draw</source>
        <translation>Um erro: depois disto, o computador podia forçar a vitória; jogar na %1 teria garantido o empate</translation>
    </message>
    <message>
        <source>A mistake: after this %2 could force a win; %1 would have kept the win</source>
        <translation>Um erro: depois disto, o %2 podia forçar a vitória; jogar na %1 teria mantido a vitória</translation>
    </message>
    <message>
        <source>A mistake: after this %2 could force a win; %1 would have held the draw</source>
        <translation>Um erro: depois disto, o %2 podia forçar a vitória; jogar na %1 teria garantido o empate</translation>
    </message>
    <message>
        <source>Completed %1 and won</source>
        <translation>Completou a %1 e ganhou</translation>
    </message>
    <message>
        <source>Made two lines at once, %1 and %2: only one can be blocked</source>
        <translation>Fez duas linhas de uma vez, a %1 e a %2: só uma pode ser bloqueada</translation>
    </message>
    <message>
        <source>Set up two lines at once: once %1 is blocked at %2, a mark at %3 makes two</source>
        <translation>Preparou duas linhas de uma vez: quando a %1 for bloqueada na %2, uma marca na %3 faz duas</translation>
    </message>
    <message>
        <source>Kept the win</source>
        <translation>Manteve a vitória</translation>
    </message>
    <message>
        <source>Kept the draw: the only move that did</source>
        <translation>Manteve o empate: a única jogada que o conseguia</translation>
    </message>
    <message>
        <source>Kept the draw</source>
        <translation>Manteve o empate</translation>
    </message>
    <message>
        <source>The game was already lost</source>
        <translation>O jogo já estava perdido</translation>
    </message>
    <message>
        <source>Result: a draw, the board full and no line complete</source>
        <translation>Resultado: empate, com o tabuleiro cheio e nenhuma linha completa</translation>
    </message>
    <message>
        <source>Result: you won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Resultado: ganhou, completando a %1 na %2, depois de fazer duas linhas de uma vez na %3</translation>
    </message>
    <message>
        <source>Result: you won, completing %1 at %2</source>
        <translation>Resultado: ganhou, completando a %1 na %2</translation>
    </message>
    <message>
        <source>Result: the computer won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Resultado: o computador ganhou, completando a %1 na %2, depois de fazer duas linhas de uma vez na %3</translation>
    </message>
    <message>
        <source>Result: the computer won, completing %1 at %2</source>
        <translation>Resultado: o computador ganhou, completando a %1 na %2</translation>
    </message>
    <message>
        <source>Result: %4 won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Resultado: ganhou o %4, completando a %1 na %2, depois de fazer duas linhas de uma vez na %3</translation>
    </message>
    <message>
        <source>Result: %3 won, completing %1 at %2</source>
        <translation>Resultado: ganhou o %3, completando a %1 na %2</translation>
    </message>
</context>
<context>
    <name>ReasoningWindow</name>
    <message>
        <source>Move %1: the computer played %2 in %3 at level %4, strategy: %5</source>
        <translation>Jogada %1: o computador jogou %2 na %3 no nível %4, estratégia: %5</translation>
    </message>
    <message>
        <source>Move %1: you played %2 in %3</source>
        <translation>Jogada %1: jogou %2 na %3</translation>
    </message>
    <message>
        <source>Move %1: %2 played in %3</source>
        <translation>Jogada %1: o %2 jogou na %3</translation>
    </message>
    <message>
        <source>The game&apos;s first mistake</source>
        <translation>O primeiro erro do jogo</translation>
    </message>
    <message>
        <source>Computer&apos;s reasoning</source>
        <translation>Raciocínio do computador</translation>
    </message>
    <message>
        <source>On each small board: the cell played is framed, the cells the computer weighed are shaded, and a better cell is drawn dashed.</source>
        <translation>Em cada tabuleiro pequeno: a casa jogada tem uma moldura, as casas que o computador ponderou estão sombreadas e uma casa melhor aparece a tracejado.</translation>
    </message>
    <message>
        <source>&amp;Show the log&apos;s lines</source>
        <translation>&amp;Mostrar as linhas do registo</translation>
    </message>
    <message>
        <source>Each card with the lines the computer wrote to its log for that move</source>
        <translation>Cada cartão com as linhas que o computador escreveu no registo nessa jogada</translation>
    </message>
    <message>
        <source>Moves of this game</source>
        <translation>Jogadas deste jogo</translation>
    </message>
    <message>
        <source>Human VS Human: the computer does not play</source>
        <translation>Dois jogadores: o computador não joga</translation>
    </message>
    <message>
        <source>Human VS CPU, the computer playing perfectly: Never lose</source>
        <translation>Contra o computador, que joga na perfeição: Nunca perder</translation>
    </message>
    <message>
        <source>Human VS CPU, the computer at level %1</source>
        <translation>Contra o computador, no nível %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1. The game&apos;s first mistake</source>
        <translation>%1. O primeiro erro do jogo</translation>
    </message>
    <message>
        <source>No moves yet in this game.</source>
        <translation>Ainda não há jogadas neste jogo.</translation>
    </message>
    <message>
        <source>No mistake so far: every move kept what the position held.</source>
        <translation>Nenhum erro até agora: cada jogada manteve o que a posição garantia.</translation>
    </message>
    <message>
        <source>The first mistake: move %1, %2 in %3.</source>
        <translation>O primeiro erro: jogada %1, %2 na %3.</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>%1 has won</source>
        <extracomment>The result, in large letters under the board; %1 is the mark &quot;X&quot; or &quot;O&quot;.</extracomment>
        <translation>Ganhou o %1</translation>
    </message>
    <message>
        <source>Nobody has won</source>
        <translation>Ninguém ganhou</translation>
    </message>
    <message>
        <source>%1 has won!</source>
        <extracomment>The result between two people, in large letters under the board; %1 is the mark &quot;X&quot; or &quot;O&quot;.</extracomment>
        <translation>Ganhou o %1!</translation>
    </message>
    <message>
        <source>Nobody has won!</source>
        <translation>Ninguém ganhou!</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>Against the computer</source>
        <translation>Contra o computador</translation>
    </message>
    <message>
        <source>Between two people</source>
        <translation>Entre duas pessoas</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A row of the score as a screen reader reads it: %1 the row (&quot;Level 3, Hard&quot;), %2 its first count (&quot;you won 1&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontuação</translation>
    </message>
    <message>
        <source>You won</source>
        <translation>As suas vitórias</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Empates</translation>
    </message>
    <message>
        <source>The computer won</source>
        <translation>Vitórias do computador</translation>
    </message>
    <message>
        <source>Never lose</source>
        <extracomment>The score&apos;s row of the games played while &quot;Never lose&quot; was on.</extracomment>
        <translation>Nunca perder</translation>
    </message>
    <message>
        <source>X won</source>
        <translation>Vitórias do X</translation>
    </message>
    <message>
        <source>O won</source>
        <translation>Vitórias do O</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Jogos</translation>
    </message>
    <message>
        <source>you won %1</source>
        <extracomment>A count of the score, read aloud: &quot;you won 1&quot;.</extracomment>
        <translation>as suas vitórias %1</translation>
    </message>
    <message>
        <source>drawn %1</source>
        <extracomment>A count of the score, read aloud: &quot;drawn 0&quot;.</extracomment>
        <translation>empates %1</translation>
    </message>
    <message>
        <source>the computer won %1</source>
        <extracomment>A count of the score, read aloud: &quot;the computer won 0&quot;.</extracomment>
        <translation>vitórias do computador %1</translation>
    </message>
    <message>
        <source>X won %1</source>
        <extracomment>A count of the score, read aloud: &quot;X won 1&quot;.</extracomment>
        <translation>vitórias do X %1</translation>
    </message>
    <message>
        <source>O won %1</source>
        <extracomment>A count of the score, read aloud: &quot;O won 0&quot;.</extracomment>
        <translation>vitórias do O %1</translation>
    </message>
    <message>
        <source>&amp;Reset scores</source>
        <extracomment>The score dialog&apos;s button; &amp; marks its access letter.</extracomment>
        <translation>&amp;Repor a pontuação</translation>
    </message>
    <message>
        <source>Reset scores</source>
        <translation>Repor a pontuação</translation>
    </message>
    <message>
        <source>Set every count of the score back to 0? This cannot be undone.</source>
        <translation>Repor a 0 todas as contagens da pontuação? Esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>The score is reset: every count is 0.</source>
        <translation>A pontuação foi reposta: todas as contagens estão a 0.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quoxel: the settings in %1 are not a regular file; the game starts as new and leaves it as it is</source>
        <translation>quoxel: as definições em %1 não são um ficheiro normal; o jogo começa do zero e deixa-o como está</translation>
    </message>
    <message>
        <source>quoxel: the settings in %1 are larger than the game ever writes; the game starts as new and leaves them as they are</source>
        <translation>quoxel: as definições em %1 são maiores do que o jogo alguma vez escreve; o jogo começa do zero e deixa-as como estão</translation>
    </message>
    <message>
        <source>quoxel: cannot read the settings in %1; the game starts as new</source>
        <translation>quoxel: não é possível ler as definições em %1; o jogo começa do zero</translation>
    </message>
    <message>
        <source>quoxel: cannot keep the settings in %1 (%2); the change is not saved</source>
        <translation>quoxel: não é possível guardar as definições em %1 (%2); a alteração não foi guardada</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>%1, row %2 column %3</source>
        <extracomment>A mark just written; %1 is &quot;X&quot; or &quot;O&quot;, %2 and %3 the cell&apos;s row and column.</extracomment>
        <translation>%1, linha %2, coluna %3</translation>
    </message>
    <message>
        <source>Computer: %1, row %2 column %3</source>
        <extracomment>The computer&apos;s reply; %1 is &quot;X&quot; or &quot;O&quot;, %2 and %3 the cell&apos;s row and column.</extracomment>
        <translation>Computador: %1, linha %2, coluna %3</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Empate</translation>
    </message>
    <message>
        <source>The computer wins: %1</source>
        <translation>Ganhou o computador: %1</translation>
    </message>
    <message>
        <source>You win: %1</source>
        <translation>Ganhou: %1</translation>
    </message>
    <message>
        <source>%1 wins: %2</source>
        <translation>Ganhou o %1: %2</translation>
    </message>
    <message>
        <source>%1 to play</source>
        <translation>Vez do %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
    <message>
        <source>Row %1: %2, %3, %4</source>
        <translation>Linha %1: %2, %3, %4</translation>
    </message>
    <message>
        <source>Hint: %1. Played well from here, this wins</source>
        <extracomment>A hint where the side to move can force a win; %1 is the cell.</extracomment>
        <translation>Sugestão: %1. Jogando bem a partir daqui, esta jogada ganha</translation>
    </message>
    <message>
        <source>Hint: %1. The game is lost against best play; this holds out longest</source>
        <extracomment>A hint where best play by the other side wins whatever is played; %1 is the cell.</extracomment>
        <translation>Sugestão: %1. Contra o melhor jogo do adversário, a derrota é certa; esta jogada é a que resiste mais tempo</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Sugestão: %1</translation>
    </message>
    <message>
        <source>No hint: the game is over</source>
        <translation>Sem sugestão: o jogo terminou</translation>
    </message>
    <message>
        <source>No hint: the board is full</source>
        <translation>Sem sugestão: o tabuleiro está cheio</translation>
    </message>
    <message>
        <source>Nothing has been said yet</source>
        <translation>Ainda não foi dito nada</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <extracomment>%1 is the marks taken back: &quot;X, row 2 column 2; O, row 1 column 1&quot;.</extracomment>
        <translation>Desfeito: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <extracomment>%1 is the marks put back: &quot;X, row 2 column 2; O, row 1 column 1&quot;.</extracomment>
        <translation>Refeito: %1</translation>
    </message>
    <message>
        <source>%1: on</source>
        <extracomment>%1 is an option of the menu, just ticked: &quot;Never lose: on&quot;.</extracomment>
        <translation>%1: ativado</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>%1 is an option of the menu, just unticked: &quot;Never lose: off&quot;.</extracomment>
        <translation>%1: desativado</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>linha %1, coluna %2</translation>
    </message>
    <message>
        <source>diagonal from top left</source>
        <translation>diagonal a partir do canto superior esquerdo</translation>
    </message>
    <message>
        <source>diagonal from top right</source>
        <translation>diagonal a partir do canto superior direito</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>linha %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>coluna %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Your settings and score cannot be kept: %1. The game goes on, and tries again at each change.</source>
        <translation>Não é possível guardar as suas definições e a pontuação: %1. O jogo continua e volta a tentar a cada alteração.</translation>
    </message>
    <message>
        <source>Your settings and score are kept again.</source>
        <translation>As suas definições e a pontuação voltam a ser guardadas.</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>Right-click or press the Menu key for the menu</source>
        <translation>Clique com o botão direito ou prima a tecla Menu para abrir o menu</translation>
    </message>
    <message>
        <source>Two people take turns at this window</source>
        <translation>Duas pessoas jogam à vez nesta janela</translation>
    </message>
    <message>
        <source>You play against the computer</source>
        <translation>Joga contra o computador</translation>
    </message>
    <message>
        <source>The computer makes the first move of every new game; a change starts a new game</source>
        <translation>O computador faz a primeira jogada de cada novo jogo; alterar esta opção inicia um novo jogo</translation>
    </message>
    <message>
        <source>Start a new game; Undo brings this one back</source>
        <translation>Iniciar um novo jogo; Desfazer recupera este</translation>
    </message>
    <message>
        <source>The computer&apos;s reasoning in this game, line by line</source>
        <translation>O raciocínio do computador neste jogo, linha a linha</translation>
    </message>
    <message>
        <source>The mark the next move writes</source>
        <translation>A marca que a próxima jogada escreve</translation>
    </message>
    <message>
        <source>The level does not apply while &quot;Never lose&quot; is on: the computer plays perfectly</source>
        <translation>O nível não se aplica enquanto «Nunca perder» estiver ativo: o computador joga na perfeição</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Spiel</source>
        <extracomment>The title of the group of options beside the board (the English text is German for &quot;game&quot;).</extracomment>
        <translation>Jogo</translation>
    </message>
    <message>
        <source>Human VS Human</source>
        <extracomment>A radio button 121 pixels wide, its circle included.</extracomment>
        <translation>Dois jogadores</translation>
    </message>
    <message>
        <source>Human VS CPU</source>
        <extracomment>A radio button 97 pixels wide, its circle included.</extracomment>
        <translation>Contra o computador</translation>
    </message>
    <message>
        <source>CPU starts</source>
        <extracomment>A check box 89 pixels wide, its box included: the computer makes the first move of every game.</extracomment>
        <translation>Computador inicia</translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>Above the computer&apos;s level slider, 29 pixels wide.</extracomment>
        <translation>Nível:</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>The button that starts a new game.</extracomment>
        <translation>Recomeçar</translation>
    </message>
    <message>
        <source>Next:</source>
        <extracomment>In large letters before the mark that is played next, 80 pixels wide: a short word.</extracomment>
        <translation>Vez:</translation>
    </message>
</context>
</TS>
