<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Actions</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>About Quoxel</source>
        <translation>À propos de Quoxel</translation>
    </message>
    <message>
        <source>Noughts and crosses against a friend or the computer.</source>
        <translation>Le morpion contre un ami ou contre l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>MIT licence. Copyright (c) 2026 The Quoxel developers.</source>
        <translation>Licence MIT. Copyright (c) 2026 les développeurs de Quoxel.</translation>
    </message>
    <message>
        <source>Open this window&apos;s menu</source>
        <translation>Ouvrir le menu de cette fenêtre</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>Read the &amp;board</source>
        <translation>Lire la &amp;grille</translation>
    </message>
    <message>
        <source>Sa&amp;y that again</source>
        <translation>&amp;Répéter la dernière annonce</translation>
    </message>
    <message>
        <source>&amp;Computer&apos;s reasoning</source>
        <translation>Raisonnement de l&apos;&amp;ordinateur</translation>
    </message>
    <message>
        <source>Show the computer&apos;s &amp;last move</source>
        <translation>Montrer le &amp;dernier coup de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>&amp;Pause before the computer replies</source>
        <translation>Marquer une pa&amp;use avant la réponse de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Ne&amp;ver lose</source>
        <translation>Ne &amp;jamais perdre</translation>
    </message>
    <message>
        <source>&amp;Score</source>
        <translation>&amp;Score</translation>
    </message>
    <message>
        <source>Re&amp;member my settings</source>
        <translation>&amp;Mémoriser mes réglages</translation>
    </message>
    <message>
        <source>Ho&amp;w to play</source>
        <translation>&amp;Comment jouer</translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation>Raccourcis cla&amp;vier</translation>
    </message>
    <message>
        <source>&amp;About Quoxel</source>
        <translation>À &amp;propos de Quoxel</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>R&amp;edo</source>
        <translation>Rétab&amp;lir</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Widget style: Fusion, Windows, ...</source>
        <translation>Style des widgets&#xa0;: Fusion, Windows, …</translation>
    </message>
    <message>
        <source>A Qt style sheet for the window.</source>
        <translation>Une feuille de style Qt pour la fenêtre.</translation>
    </message>
    <message>
        <source>Print how many widgets were left at exit.</source>
        <translation>Afficher à la sortie combien de widgets restaient.</translation>
    </message>
    <message>
        <source>Noughts and crosses against a friend or the computer.</source>
        <translation>Le morpion contre un ami ou contre l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>quoxel: %1 Try &apos;quoxel --help&apos;.</source>
        <translation>quoxel&#xa0;: %1 Essayez «&#xa0;quoxel --help&#xa0;».</translation>
    </message>
    <message>
        <source>the platform %1 with no display (DISPLAY is not set)</source>
        <extracomment>A platform tried, put after &quot;with&quot; in &quot;quoxel: cannot open a window with %1&quot;.</extracomment>
        <translation>la plateforme %1 sans écran (la variable DISPLAY n&apos;est pas définie)</translation>
    </message>
    <message>
        <source>the platform %1 on the display %2</source>
        <extracomment>A platform tried, %2 the display&apos;s name (&quot;:0&quot;, &quot;wayland-0&quot;).</extracomment>
        <translation>la plateforme %1 sur l&apos;écran %2</translation>
    </message>
    <message>
        <source>the platform %1</source>
        <translation>la plateforme %1</translation>
    </message>
    <message>
        <source>%1, nor with %2</source>
        <extracomment>Two or more platforms tried: %1 those before (itself this text where three were tried), %2 the next one.</extracomment>
        <translation>%1, ni avec %2</translation>
    </message>
    <message>
        <source>quoxel: cannot open a window with %1</source>
        <translation>quoxel&#xa0;: impossible d&apos;ouvrir une fenêtre avec %1</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a scale factor from 0.1 to 10; ignored</source>
        <translation>quoxel&#xa0;: %1=%2 n&apos;est pas un facteur d&apos;échelle compris entre 0,1 et 10&#xa0;; valeur ignorée</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a list of scale factors from 0.1 to 10; ignored</source>
        <translation>quoxel&#xa0;: %1=%2 n&apos;est pas une liste de facteurs d&apos;échelle compris entre 0,1 et 10&#xa0;; valeur ignorée</translation>
    </message>
    <message>
        <source>quoxel: %1=%2 is not a DPI from 10 to 960; ignored</source>
        <translation>quoxel&#xa0;: %1=%2 n&apos;est pas une résolution en PPP comprise entre 10 et 960&#xa0;; valeur ignorée</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>The game</source>
        <translation>Le jeu</translation>
    </message>
    <message>
        <source>Two sides write X and O on the board in turn. The first to fill a row, a column or a diagonal with its mark wins; a full board without such a line is a draw, &quot;Nobody has won&quot;.</source>
        <translation>Deux camps écrivent tour à tour X et O sur la grille. Le premier qui complète une ligne, une colonne ou une diagonale avec son symbole gagne&#xa0;; une grille pleine sans un tel alignement est un match nul, «&#xa0;Personne n&apos;a gagné&#xa0;».</translation>
    </message>
    <message>
        <source>Click a free cell, or press its digit (1 to 9 in reading order, the keypad as it is laid out), to write the mark shown after &quot;Next:&quot;. A taken cell, or a click once the game is over, is answered by a message and changes nothing.</source>
        <translation>Cliquez sur une case libre, ou appuyez sur son chiffre (1 à 9 dans l&apos;ordre de lecture, ou sur le pavé numérique selon sa disposition), pour y écrire le symbole affiché après «&#xa0;Tour&#xa0;:&#xa0;». Un clic sur une case déjà prise, ou après la fin de la partie, affiche un message et ne change rien.</translation>
    </message>
    <message>
        <source>Against the computer or a friend</source>
        <translation>Contre l&apos;ordinateur ou un ami</translation>
    </message>
    <message>
        <source>&quot;Human VS CPU&quot;, the mode at start: you play against the computer, which answers each of your moves at once. &quot;Human VS Human&quot;: two people take turns at this window. The mode can change in the middle of a game; the board stays.</source>
        <translation>«&#xa0;Contre l&apos;ordinateur&#xa0;», le mode au démarrage&#xa0;: vous jouez contre l&apos;ordinateur, qui répond aussitôt à chacun de vos coups. «&#xa0;Deux joueurs&#xa0;»&#xa0;: deux personnes jouent à tour de rôle dans cette fenêtre. Le mode peut changer en cours de partie&#xa0;; la grille est conservée.</translation>
    </message>
    <message>
        <source>The levels</source>
        <translation>Les niveaux</translation>
    </message>
    <message>
        <source>The slider sets how the computer plays, from &quot;Easy&quot; (level 0) to &quot;Hard&quot; (level 3, the level at start):</source>
        <translation>Le curseur règle le jeu de l&apos;ordinateur, de «&#xa0;Facile&#xa0;» (niveau 0) à «&#xa0;Difficile&#xa0;» (niveau 3, le niveau au démarrage)&#xa0;:</translation>
    </message>
    <message>
        <source>Who starts, and with which mark</source>
        <translation>Qui commence, et avec quel symbole</translation>
    </message>
    <message>
        <source>&quot;Reset&quot;, or %1, starts a new game. It opens with the mark the last game ended on, so the next game may start with O rather than X: the mark after &quot;Next:&quot; is the one the first move writes.</source>
        <translation>«&#xa0;Réinitialiser&#xa0;», ou %1, lance une nouvelle partie. Elle s&apos;ouvre avec le symbole sur lequel la précédente s&apos;est arrêtée&#xa0;: elle peut donc commencer par O plutôt que par X&#xa0;; le symbole affiché après «&#xa0;Tour&#xa0;:&#xa0;» est celui qu&apos;écrit le premier coup.</translation>
    </message>
    <message>
        <source>When &quot;CPU starts&quot; is ticked, the computer makes the first move of every new game. Ticking or unticking it starts a new game.</source>
        <translation>Quand la case «&#xa0;Ordinateur d&apos;abord&#xa0;» est cochée, l&apos;ordinateur joue le premier coup de chaque nouvelle partie. La cocher ou la décocher lance une nouvelle partie.</translation>
    </message>
    <message>
        <source>The log and the computer&apos;s reasoning</source>
        <translation>Le journal et le raisonnement de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>The box at the bottom is the computer&apos;s log: as it moves, it lists the strategies it tries, drops or plays, in its own words, and a last line &quot;Anylse:&quot; or &quot;Analyse:&quot; with the board read as a number.</source>
        <translation>La zone du bas est le journal de l&apos;ordinateur&#xa0;: pendant qu&apos;il joue, il y énumère avec ses propres mots les stratégies qu&apos;il essaie, abandonne ou applique, puis écrit une dernière ligne «&#xa0;Analyse&#xa0;:&#xa0;» avec la grille lue comme un nombre.</translation>
    </message>
    <message>
        <source>Help while you play</source>
        <translation>De l&apos;aide en cours de partie</translation>
    </message>
    <message>
        <source>%1 undoes: against the computer your move and its reply, between people one mark; after a new game it brings the last game back whole. %2 redoes.</source>
        <translation>%1 annule&#xa0;: contre l&apos;ordinateur, votre coup et sa réponse&#xa0;; entre deux personnes, un symbole&#xa0;; après une nouvelle partie, il ramène la dernière partie en entier. %2 rétablit.</translation>
    </message>
    <message>
        <source>The menu</source>
        <translation>Le menu</translation>
    </message>
    <message>
        <source>Right-click anywhere in the window but the log, or press the Menu key or %1, for the window&apos;s menu: a new game, undo and redo, the hint, the computer&apos;s reasoning, the options, the score, this help and the list of keys.</source>
        <translation>Un clic droit n&apos;importe où dans la fenêtre sauf dans le journal, la touche Menu ou %1 ouvre le menu de la fenêtre&#xa0;: une nouvelle partie, annuler et rétablir, l&apos;indice, le raisonnement de l&apos;ordinateur, les options, le score, cette aide et la liste des touches.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;: %2.</source>
        <extracomment>A level of How to play&apos;s list: %1 the level&apos;s name, %2 what the computer does at it.</extracomment>
        <translation>&lt;b&gt;%1&lt;/b&gt;&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 gives a hint: the focus moves to the best cell for the side to move, which is ringed until the next move, and a note at the cell names it, with what best play holds from there when it is a win or a loss.</source>
        <translation>%1 donne un indice&#xa0;: le focus va sur la meilleure case pour le camp qui doit jouer, entourée jusqu&apos;au coup suivant, et une bulle près de la case la nomme et indique, s&apos;il y a gain ou perte, ce que donne le meilleur jeu à partir de là.</translation>
    </message>
    <message>
        <source>%1 reads the whole board row by row, and %2 says the last announcement again, to a screen reader and as a note over the board.</source>
        <translation>%1 lit toute la grille ligne par ligne, et %2 répète la dernière annonce, au lecteur d&apos;écran et dans une bulle au-dessus de la grille.</translation>
    </message>
    <message>
        <source>&quot;Never lose&quot;, in the menu, has the computer play perfectly, so that it never loses: a partner to learn against. The level slider is set aside while it is on, and its games count in a row of their own in the score.</source>
        <translation>«&#xa0;Ne jamais perdre&#xa0;», dans le menu, fait jouer l&apos;ordinateur parfaitement, si bien qu&apos;il ne perd jamais&#xa0;: un partenaire pour apprendre. Tant que cette option est activée, le curseur de niveau est ignoré, et ses parties comptent sur une ligne à part dans le score.</translation>
    </message>
    <message>
        <source>The log names a cell by two digits, its row and then its column: &quot;13&quot; is row 1, column 3. Its defence lines check the rows as &quot;Strategy 1&quot; to &quot;Strategy 3&quot; and the columns as &quot;Row 1&quot; to &quot;Row 3&quot;, so &quot;Leak in Row2 found&quot; may mean row 2 or column 2; the reasoning window says which, in plain words.</source>
        <translation>Le journal désigne une case par deux chiffres, la ligne puis la colonne&#xa0;: «&#xa0;13&#xa0;» est la ligne 1, colonne 3. Quand il défend, il examine les lignes sous le nom de «&#xa0;Stratégie 1&#xa0;» à «&#xa0;Stratégie 3&#xa0;» et les colonnes sous celui de «&#xa0;Ligne 1&#xa0;» à «&#xa0;Ligne 3&#xa0;»&#xa0;: «&#xa0;Faille trouvée dans la ligne 2&#xa0;» peut donc viser la ligne 2 ou la colonne 2&#xa0;; la fenêtre du raisonnement dit laquelle, en clair.</translation>
    </message>
    <message>
        <source>&quot;Computer&apos;s reasoning&quot; (%1) tells the game in a window of its own, move by move: the level and the strategy of each of the computer&apos;s marks, the cells it weighed, and whether each move, yours too, kept the win or the draw, with the idea behind it: a win missed, a threat not blocked, two lines at once made or allowed, the only move that held the draw. Its last card tells how the game ended.</source>
        <translation>«&#xa0;Raisonnement de l&apos;ordinateur&#xa0;» (%1) raconte la partie coup par coup dans une fenêtre à part&#xa0;: le niveau et la stratégie de chaque symbole de l&apos;ordinateur, les cases qu&apos;il a envisagées, et si chaque coup, les vôtres compris, a préservé la victoire ou le match nul, avec l&apos;idée qui le sous-tend&#xa0;: une victoire manquée, une menace non bloquée, deux alignements à la fois créés ou permis, le seul coup qui sauvait le match nul. Sa dernière carte dit comment la partie s&apos;est terminée.</translation>
    </message>
    <message>
        <source>&quot;Score&quot; (%1) shows the wins, draws and losses against the computer at each level, and the games between two people.</source>
        <translation>«&#xa0;Score&#xa0;» (%1) montre les victoires, matchs nuls et défaites contre l&apos;ordinateur à chaque niveau, et les parties entre deux personnes.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;: %2</source>
        <extracomment>A line of How to play&apos;s list of keys: %1 the keys, %2 what they do.</extracomment>
        <translation>&lt;b&gt;%1&lt;/b&gt;&#xa0;: %2</translation>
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
        <translation>Jouer la case de ce numéro, dans l&apos;ordre de lecture</translation>
    </message>
    <message>
        <source>Keypad 1 … 9</source>
        <translation>Pavé numérique 1 … 9</translation>
    </message>
    <message>
        <source>Play the cell in the keypad&apos;s layout (7 8 9 on top)</source>
        <translation>Jouer la case selon la disposition du pavé numérique (7 8 9 en haut)</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Touches fléchées</translation>
    </message>
    <message>
        <source>Move between the cells</source>
        <translation>Se déplacer entre les cases</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Play the cell that has the focus</source>
        <translation>Jouer la case qui a le focus</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Move through the controls</source>
        <translation>Parcourir les contrôles</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A level and what the computer does at it: &quot;Level 1: takes the first free cell, …&quot;.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Easy</source>
        <extracomment>Above the level slider&apos;s low end, 23 pixels wide: a word of at most five or six letters. It also names level 0, &quot;Level 0, Easy&quot;.</extracomment>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>Above the level slider&apos;s high end, 23 pixels wide: a word of at most five or six letters. It also names level 3, &quot;Level 3, Hard&quot;.</extracomment>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Level %1, %2</source>
        <extracomment>A level at an end of the slider: %1 its number, %2 the word at that end (&quot;Easy&quot;, &quot;Hard&quot;).</extracomment>
        <translation>Niveau %1, %2</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>takes the centre, then plays along rows and columns; stronger than level 1, weaker than levels 2 and 3</source>
        <translation>prend le centre, puis joue le long des lignes et des colonnes&#xa0;; plus fort que le niveau 1, plus faible que les niveaux 2 et 3</translation>
    </message>
    <message>
        <source>takes the first free cell, reading from the top left; the weakest level</source>
        <translation>prend la première case libre, en lisant depuis le coin supérieur gauche&#xa0;; le niveau le plus faible</translation>
    </message>
    <message>
        <source>blocks your lines, and takes a corner when it holds the centre; stronger than levels 0 and 1</source>
        <translation>bloque vos alignements, et prend un coin quand il tient le centre&#xa0;; plus fort que les niveaux 0 et 1</translation>
    </message>
    <message>
        <source>completes its own lines, then blocks yours; the strongest level</source>
        <translation>complète ses propres alignements, puis bloque les vôtres&#xa0;; le niveau le plus fort</translation>
    </message>
</context>
<context>
    <name>Log</name>
    <message>
        <source>Analyse: %1</source>
        <extracomment>The computer&apos;s log; %1 is the board read as one number.</extracomment>
        <translation>Analyse&#xa0;: %1</translation>
    </message>
    <message>
        <source>Anylse: %1</source>
        <extracomment>The computer&apos;s log; %1 is the board read as one number.</extracomment>
        <translation>Analyse&#xa0;: %1</translation>
    </message>
    <message>
        <source>Building Field...</source>
        <translation>Construction de la grille…</translation>
    </message>
    <message>
        <source>Low Lewel Choice: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Choix de niveau bas&#xa0;: %1-%2</translation>
    </message>
    <message>
        <source>Check &quot;Nonsenese&quot; stragety: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Vérification de la stratégie «&#xa0;Absurde&#xa0;»&#xa0;: %1-%2</translation>
    </message>
    <message>
        <source>~ Starting Specialstragety ~</source>
        <translation>~ Démarrage de la stratégie spéciale ~</translation>
    </message>
    <message>
        <source>Specialstragety playable in %1 %2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Stratégie spéciale jouable en %1 %2</translation>
    </message>
    <message>
        <source>Specialstragety playable in%1 3</source>
        <extracomment>%1 is the row of a cell in the third column.</extracomment>
        <translation>Stratégie spéciale jouable en %1 3</translation>
    </message>
    <message>
        <source>~ Starting defence~</source>
        <translation>~ Démarrage de la défense ~</translation>
    </message>
    <message>
        <source>Checking Strategy %1 for leaks</source>
        <extracomment>%1 is a row of the board, which the log calls a strategy.</extracomment>
        <translation>Recherche de failles dans la stratégie %1</translation>
    </message>
    <message>
        <source>Checking Row %1 for leaks</source>
        <extracomment>%1 is a column of the board, which the log calls a row.</extracomment>
        <translation>Recherche de failles dans la ligne %1</translation>
    </message>
    <message>
        <source>Leak in Row%1 found</source>
        <extracomment>%1 is the row or the column that was checked.</extracomment>
        <translation>Faille trouvée dans la ligne %1</translation>
    </message>
    <message>
        <source>Checking Strategy 11-22-33 for leaks</source>
        <translation>Recherche de failles dans la stratégie 11-22-33</translation>
    </message>
    <message>
        <source>Leak in Stragety 11-22-33 found!</source>
        <translation>Faille trouvée dans la stratégie 11-22-33&#xa0;!</translation>
    </message>
    <message>
        <source>Checking Strategy 13-22-33 for leaks</source>
        <translation>Recherche de failles dans la stratégie 13-22-33</translation>
    </message>
    <message>
        <source>Possibility to defend in: %1</source>
        <extracomment>%1 is the free cell&apos;s place in its row or column.</extracomment>
        <translation>Défense possible en&#xa0;: %1</translation>
    </message>
    <message>
        <source>Possibility to defend in: %1-%2</source>
        <extracomment>%1 and %2 are the row and the column of a cell.</extracomment>
        <translation>Défense possible en&#xa0;: %1-%2</translation>
    </message>
    <message>
        <source>~ No need of defence ~</source>
        <translation>~ Aucune défense nécessaire ~</translation>
    </message>
    <message>
        <source>~ Starting Cross strageties ~</source>
        <translation>~ Démarrage des stratégies «&#xa0;Croix&#xa0;» ~</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 13-22-31 inizialised:</source>
        <translation>Stratégie «&#xa0;Croix&#xa0;» 13-22-31 initialisée&#xa0;:</translation>
    </message>
    <message>
        <source>Playing Stragety 13-22-31</source>
        <translation>Application de la stratégie 13-22-31</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 13-22-31 canceled!</source>
        <translation>Stratégie «&#xa0;Croix&#xa0;» 13-22-31 annulée&#xa0;!</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 31-13-13 inizialised:</source>
        <translation>Stratégie «&#xa0;Croix&#xa0;» 31-13-13 initialisée&#xa0;:</translation>
    </message>
    <message>
        <source>Playing Stragety 31-13-13</source>
        <translation>Application de la stratégie 31-13-13</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 31-13-13 canceled</source>
        <translation>Stratégie «&#xa0;Croix&#xa0;» 31-13-13 annulée</translation>
    </message>
    <message>
        <source>Stragety 33-11-11 inizialised:</source>
        <translation>Stratégie 33-11-11 initialisée&#xa0;:</translation>
    </message>
    <message>
        <source>Playing Stragety 11-22-33</source>
        <translation>Application de la stratégie 11-22-33</translation>
    </message>
    <message>
        <source>Stragety &quot;Cross&quot; 33-11-11 canceled</source>
        <translation>Stratégie «&#xa0;Croix&#xa0;» 33-11-11 annulée</translation>
    </message>
    <message>
        <source>Stragety 11-33-33 inizialised:</source>
        <translation>Stratégie 11-33-33 initialisée&#xa0;:</translation>
    </message>
    <message>
        <source>Playing Stragety 11-33-33</source>
        <translation>Application de la stratégie 11-33-33</translation>
    </message>
    <message>
        <source>~ Cross-Stragety failed! ~</source>
        <translation>~ Échec de la stratégie «&#xa0;Croix&#xa0;»&#xa0;! ~</translation>
    </message>
    <message>
        <source>~ Starting stragety &quot;Horizontal&quot; ~</source>
        <translation>~ Démarrage de la stratégie «&#xa0;Horizontale&#xa0;» ~</translation>
    </message>
    <message>
        <source>Playing stragety &quot;Horizontal&quot; in %1</source>
        <extracomment>%1 is a row of the board.</extracomment>
        <translation>Application de la stratégie «&#xa0;Horizontale&#xa0;» en %1</translation>
    </message>
    <message>
        <source>~ Stragety &quot;Horizontal&quot; failed ~</source>
        <translation>~ Échec de la stratégie «&#xa0;Horizontale&#xa0;» ~</translation>
    </message>
    <message>
        <source>~ Begin stragety &quot;Vertical&quot; ~</source>
        <translation>~ Démarrage de la stratégie «&#xa0;Verticale&#xa0;» ~</translation>
    </message>
    <message>
        <source>Playing Stragety &quot;Vertical&quot; in %1</source>
        <extracomment>%1 is a column of the board.</extracomment>
        <translation>Application de la stratégie «&#xa0;Verticale&#xa0;» en %1</translation>
    </message>
    <message>
        <source>~ Strategy &quot;Vertical&quot; failed ~</source>
        <translation>~ Échec de la stratégie «&#xa0;Verticale&#xa0;» ~</translation>
    </message>
    <message>
        <source>Perfect play</source>
        <extracomment>A line of the computer&apos;s log while &quot;Never lose&quot; is on, in place of its strategies&apos; lines.</extracomment>
        <translation>Jeu parfait</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Fild is already occupied!</source>
        <extracomment>A click on a cell that already holds a mark.</extracomment>
        <translation>Cette case est déjà occupée&#xa0;!</translation>
    </message>
    <message>
        <source>The game has ended!</source>
        <extracomment>A click on the board after the game has ended.</extracomment>
        <translation>La partie est terminée&#xa0;!</translation>
    </message>
    <message>
        <source>A new game will be started!</source>
        <translation>Une nouvelle partie va commencer&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>Board</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Computer&apos;s log</source>
        <translation>Journal de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Computer&apos;s log, up and down</source>
        <translation>Journal de l&apos;ordinateur, haut et bas</translation>
    </message>
    <message>
        <source>Computer&apos;s log, left and right</source>
        <translation>Journal de l&apos;ordinateur, gauche et droite</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a free cell holds.</extracomment>
        <translation>vide</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <extracomment>A cell of the board; %3 is its mark or &quot;empty&quot;.</extracomment>
        <translation>Ligne %1, colonne %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Winning line</source>
        <translation>Alignement gagnant</translation>
    </message>
    <message>
        <source>No result yet</source>
        <translation>Pas encore de résultat</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <translation>Résultat&#xa0;: %1</translation>
    </message>
    <message>
        <source>Next mark: %1</source>
        <translation>Prochain symbole&#xa0;: %1</translation>
    </message>
    <message>
        <source>placed by the computer</source>
        <translation>placé par l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Winning line, %1</source>
        <translation>Alignement gagnant&#xa0;: %1</translation>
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
        <translation>A complété son propre alignement&#xa0;: ligne %1</translation>
    </message>
    <message>
        <source>Completed its own line: column %1</source>
        <translation>A complété son propre alignement&#xa0;: colonne %1</translation>
    </message>
    <message>
        <source>Blocked your line in row %1 at column %2</source>
        <translation>A bloqué votre alignement sur la ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>Blocked your line in column %1 at row %2</source>
        <translation>A bloqué votre alignement sur la colonne %1, ligne %2</translation>
    </message>
    <message>
        <source>Built on its own mark in column %1: %2</source>
        <translation>A joué à côté de son propre symbole dans la colonne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Started on row %1, which was empty: %2</source>
        <translation>A commencé la ligne %1, qui était vide&#xa0;: %2</translation>
    </message>
    <message>
        <source>Built on its own mark in row %1: %2</source>
        <translation>A joué à côté de son propre symbole dans la ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The board was full: it placed nothing</source>
        <translation>La grille était pleine&#xa0;: il n&apos;a rien joué</translation>
    </message>
    <message>
        <source>At level 1 it takes the first free cell: %1</source>
        <translation>Au niveau 1, il prend la première case libre&#xa0;: %1</translation>
    </message>
    <message>
        <source>Took the centre: it was free</source>
        <translation>A pris le centre&#xa0;: il était libre</translation>
    </message>
    <message>
        <source>Took the first free cell, %1: nothing else applied</source>
        <translation>A pris la première case libre, %1&#xa0;: rien d&apos;autre ne s&apos;appliquait</translation>
    </message>
    <message>
        <source>first free cell</source>
        <translation>première case libre</translation>
    </message>
    <message>
        <source>completion</source>
        <translation>achèvement</translation>
    </message>
    <message>
        <source>defence</source>
        <translation>défense</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>centre</translation>
    </message>
    <message>
        <source>cross</source>
        <translation>croix</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>horizontale</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>verticale</translation>
    </message>
    <message>
        <source>last resort</source>
        <translation>dernier recours</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Kept the win</source>
        <translation>A préservé la victoire</translation>
    </message>
    <message>
        <source>Kept the draw</source>
        <translation>A préservé le match nul</translation>
    </message>
    <message>
        <source>The game was already lost</source>
        <translation>La partie était déjà perdue</translation>
    </message>
    <message>
        <source>A mistake: after this the game can only be drawn; %1 would have kept the win</source>
        <translation>Une erreur&#xa0;: ensuite, la partie ne pouvait plus finir que par un match nul&#xa0;; jouer en %1 aurait préservé la victoire</translation>
    </message>
    <message>
        <source>A mistake: after this you could force a win; %1 would have kept the win</source>
        <translation>Une erreur&#xa0;: ensuite, vous pouviez forcer la victoire&#xa0;; jouer en %1 aurait préservé la victoire</translation>
    </message>
    <message>
        <source>A mistake: after this you could force a win; %1 would have held the draw</source>
        <translation>Une erreur&#xa0;: ensuite, vous pouviez forcer la victoire&#xa0;; jouer en %1 aurait assuré le match nul</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could force a win; %1 would have kept the win</source>
        <translation>Une erreur&#xa0;: ensuite, l&apos;ordinateur pouvait forcer la victoire&#xa0;; jouer en %1 aurait préservé la victoire</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could force a win; %1 would have held the draw</source>
        <translation>Une erreur&#xa0;: ensuite, l&apos;ordinateur pouvait forcer la victoire&#xa0;; jouer en %1 aurait assuré le match nul</translation>
    </message>
    <message>
        <source>A mistake: after this %2 could force a win; %1 would have kept the win</source>
        <translation>Une erreur&#xa0;: ensuite, %2 pouvait forcer la victoire&#xa0;; jouer en %1 aurait préservé la victoire</translation>
    </message>
    <message>
        <source>A mistake: after this %2 could force a win; %1 would have held the draw</source>
        <translation>Une erreur&#xa0;: ensuite, %2 pouvait forcer la victoire&#xa0;; jouer en %1 aurait assuré le match nul</translation>
    </message>
    <message>
        <source>Completed a line at %1 and won</source>
        <translation>A complété un alignement en %1 et a gagné</translation>
    </message>
    <message>
        <source>Perfect play: won at %1</source>
        <translation>Jeu parfait&#xa0;: a gagné en %1</translation>
    </message>
    <message>
        <source>Perfect play: kept the win</source>
        <translation>Jeu parfait&#xa0;: a préservé la victoire</translation>
    </message>
    <message>
        <source>Perfect play: held out as long as it could</source>
        <translation>Jeu parfait&#xa0;: a résisté aussi longtemps que possible</translation>
    </message>
    <message>
        <source>Perfect play: kept the draw</source>
        <translation>Jeu parfait&#xa0;: a préservé le match nul</translation>
    </message>
    <message>
        <source>perfect play</source>
        <translation>jeu parfait</translation>
    </message>
    <message>
        <source>Blocked your line on the diagonal from top left at %1</source>
        <translation>A bloqué votre alignement sur la diagonale partant du coin supérieur gauche, en %1</translation>
    </message>
    <message>
        <source>Blocked your line on the diagonal from top right at %1</source>
        <translation>A bloqué votre alignement sur la diagonale partant du coin supérieur droit, en %1</translation>
    </message>
    <message>
        <source>Took the corner at %1: its opposite corner was free</source>
        <translation>A pris le coin en %1&#xa0;: le coin opposé était libre</translation>
    </message>
    <message>
        <source>Took the corner at %1</source>
        <translation>A pris le coin en %1</translation>
    </message>
    <message>
        <source>Took the corner at %1: it already held the opposite corner, at %2</source>
        <translation>A pris le coin en %1&#xa0;: il occupait déjà le coin opposé, en %2</translation>
    </message>
    <message>
        <source>A mistake: you could have won at once at %1, completing %2</source>
        <translation>Une erreur&#xa0;: vous pouviez gagner tout de suite en %1, en complétant %2</translation>
    </message>
    <message>
        <source>A mistake: it could have won at once at %1, completing %2</source>
        <translation>Une erreur&#xa0;: il pouvait gagner tout de suite en %1, en complétant %2</translation>
    </message>
    <message>
        <source>A mistake: %3 could have won at once at %1, completing %2</source>
        <translation>Une erreur&#xa0;: %3 pouvait gagner tout de suite en %1, en complétant %2</translation>
    </message>
    <message>
        <source>A mistake: the computer threatened %1, and only %2 stopped it</source>
        <translation>Une erreur&#xa0;: l&apos;ordinateur menaçait %1, et seul un symbole en %2 l&apos;arrêtait</translation>
    </message>
    <message>
        <source>A mistake: you threatened %1, and only %2 stopped it</source>
        <translation>Une erreur&#xa0;: vous menaciez %1, et seul un symbole en %2 vous arrêtait</translation>
    </message>
    <message>
        <source>A mistake: %3 threatened %1, and only %2 stopped it</source>
        <translation>Une erreur&#xa0;: %3 menaçait %1, et seul un symbole en %2 l&apos;arrêtait</translation>
    </message>
    <message>
        <source>A mistake: after this the computer could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Une erreur&#xa0;: ensuite, l&apos;ordinateur pouvait faire deux alignements à la fois en %1 (%2 et %3), et on ne peut en bloquer qu&apos;un</translation>
    </message>
    <message>
        <source>A mistake: after this you could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Une erreur&#xa0;: ensuite, vous pouviez faire deux alignements à la fois en %1 (%2 et %3), et on ne peut en bloquer qu&apos;un</translation>
    </message>
    <message>
        <source>A mistake: after this %4 could make two lines at once at %1, %2 and %3, and only one can be blocked</source>
        <translation>Une erreur&#xa0;: ensuite, %4 pouvait faire deux alignements à la fois en %1 (%2 et %3), et on ne peut en bloquer qu&apos;un</translation>
    </message>
    <message>
        <source>Completed %1 and won</source>
        <translation>A complété %1 et a gagné</translation>
    </message>
    <message>
        <source>Made two lines at once, %1 and %2: only one can be blocked</source>
        <translation>A fait deux alignements à la fois, %1 et %2&#xa0;: on ne peut en bloquer qu&apos;un</translation>
    </message>
    <message>
        <source>Kept the draw: the only move that did</source>
        <translation>A préservé le match nul&#xa0;: le seul coup qui le permettait</translation>
    </message>
    <message>
        <source>Result: a draw, the board full and no line complete</source>
        <translation>Résultat&#xa0;: match nul, la grille pleine et aucun alignement complet</translation>
    </message>
    <message>
        <source>Result: you won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Résultat&#xa0;: vous avez gagné en complétant %1 en %2, après deux alignements à la fois en %3</translation>
    </message>
    <message>
        <source>Result: you won, completing %1 at %2</source>
        <translation>Résultat&#xa0;: vous avez gagné en complétant %1 en %2</translation>
    </message>
    <message>
        <source>Result: the computer won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Résultat&#xa0;: l&apos;ordinateur a gagné en complétant %1 en %2, après deux alignements à la fois en %3</translation>
    </message>
    <message>
        <source>Result: the computer won, completing %1 at %2</source>
        <translation>Résultat&#xa0;: l&apos;ordinateur a gagné en complétant %1 en %2</translation>
    </message>
    <message>
        <source>Result: %4 won, completing %1 at %2, after two lines at once at %3</source>
        <translation>Résultat&#xa0;: %4 a gagné en complétant %1 en %2, après deux alignements à la fois en %3</translation>
    </message>
    <message>
        <source>Result: %3 won, completing %1 at %2</source>
        <translation>Résultat&#xa0;: %3 a gagné en complétant %1 en %2</translation>
    </message>
    <message>
        <source>Set up two lines at once: once %1 is blocked at %2, a mark at %3 makes two</source>
        <translation>A préparé deux alignements à la fois&#xa0;: une fois %1 bloquée en %2, un symbole en %3 en crée deux</translation>
    </message>
</context>
<context>
    <name>ReasoningWindow</name>
    <message>
        <source>Move %1: the computer played %2 in %3 at level %4, strategy: %5</source>
        <translation>Coup %1&#xa0;: l&apos;ordinateur, au niveau %4, a joué %2 en %3&#xa0;; stratégie&#xa0;: %5</translation>
    </message>
    <message>
        <source>Move %1: you played %2 in %3</source>
        <translation>Coup %1&#xa0;: vous avez joué %2 en %3</translation>
    </message>
    <message>
        <source>Move %1: %2 played in %3</source>
        <translation>Coup %1&#xa0;: %2 a joué en %3</translation>
    </message>
    <message>
        <source>The game&apos;s first mistake</source>
        <translation>La première erreur de la partie</translation>
    </message>
    <message>
        <source>Computer&apos;s reasoning</source>
        <translation>Raisonnement de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>On each small board: the cell played is framed, the cells the computer weighed are shaded, and a better cell is drawn dashed.</source>
        <translation>Sur chaque petite grille, la case jouée est encadrée, les cases envisagées par l&apos;ordinateur sont ombrées et une meilleure case est tracée en pointillés.</translation>
    </message>
    <message>
        <source>Moves of this game</source>
        <translation>Coups de cette partie</translation>
    </message>
    <message>
        <source>Human VS Human: the computer does not play</source>
        <translation>Deux joueurs&#xa0;: l&apos;ordinateur ne joue pas</translation>
    </message>
    <message>
        <source>Human VS CPU, the computer at level %1</source>
        <translation>Contre l&apos;ordinateur, au niveau %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1. The game&apos;s first mistake</source>
        <translation>%1. La première erreur de la partie</translation>
    </message>
    <message>
        <source>No moves yet in this game.</source>
        <translation>Aucun coup dans cette partie pour l&apos;instant.</translation>
    </message>
    <message>
        <source>No mistake so far: every move kept what the position held.</source>
        <translation>Aucune erreur jusqu&apos;ici&#xa0;: chaque coup a conservé ce que la position permettait.</translation>
    </message>
    <message>
        <source>The first mistake: move %1, %2 in %3.</source>
        <translation>La première erreur&#xa0;: coup %1, %2 en %3.</translation>
    </message>
    <message>
        <source>Human VS CPU, the computer playing perfectly: Never lose</source>
        <translation>Contre l&apos;ordinateur, qui joue parfaitement («&#xa0;Ne jamais perdre&#xa0;»)</translation>
    </message>
    <message>
        <source>Each card with the lines the computer wrote to its log for that move</source>
        <translation>Chaque carte avec les lignes que l&apos;ordinateur a écrites dans son journal pour ce coup</translation>
    </message>
    <message>
        <source>&amp;Show the log&apos;s lines</source>
        <translation>&amp;Afficher les lignes du journal</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>%1 has won</source>
        <extracomment>The result, in large letters under the board; %1 is the mark &quot;X&quot; or &quot;O&quot;.</extracomment>
        <translation>%1 a gagné</translation>
    </message>
    <message>
        <source>Nobody has won</source>
        <translation>Personne n&apos;a gagné</translation>
    </message>
    <message>
        <source>%1 has won!</source>
        <extracomment>The result between two people, in large letters under the board; %1 is the mark &quot;X&quot; or &quot;O&quot;.</extracomment>
        <translation>%1 a gagné&#xa0;!</translation>
    </message>
    <message>
        <source>Nobody has won!</source>
        <translation>Personne n&apos;a gagné&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>Against the computer</source>
        <translation>Contre l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Between two people</source>
        <translation>Entre deux personnes</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>You won</source>
        <translation>Vos victoires</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Matchs nuls</translation>
    </message>
    <message>
        <source>The computer won</source>
        <translation>Victoires de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>X won</source>
        <translation>Victoires de X</translation>
    </message>
    <message>
        <source>O won</source>
        <translation>Victoires de O</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Reset scores</source>
        <translation>Remettre le score à zéro</translation>
    </message>
    <message>
        <source>Never lose</source>
        <extracomment>The score&apos;s row of the games played while &quot;Never lose&quot; was on.</extracomment>
        <translation>Ne jamais perdre</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A row of the score as a screen reader reads it: %1 the row (&quot;Level 3, Hard&quot;), %2 its first count (&quot;you won 1&quot;).</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>you won %1</source>
        <extracomment>A count of the score, read aloud: &quot;you won 1&quot;.</extracomment>
        <translation>vos victoires %1</translation>
    </message>
    <message>
        <source>drawn %1</source>
        <extracomment>A count of the score, read aloud: &quot;drawn 0&quot;.</extracomment>
        <translation>matchs nuls %1</translation>
    </message>
    <message>
        <source>the computer won %1</source>
        <extracomment>A count of the score, read aloud: &quot;the computer won 0&quot;.</extracomment>
        <translation>victoires de l&apos;ordinateur %1</translation>
    </message>
    <message>
        <source>X won %1</source>
        <extracomment>A count of the score, read aloud: &quot;X won 1&quot;.</extracomment>
        <translation>victoires de X %1</translation>
    </message>
    <message>
        <source>O won %1</source>
        <extracomment>A count of the score, read aloud: &quot;O won 0&quot;.</extracomment>
        <translation>victoires de O %1</translation>
    </message>
    <message>
        <source>Set every count of the score back to 0? This cannot be undone.</source>
        <translation>Remettre à 0 tous les compteurs du score&#xa0;? Cette action ne peut pas être annulée.</translation>
    </message>
    <message>
        <source>The score is reset: every count is 0.</source>
        <translation>Le score est remis à zéro&#xa0;: tous les compteurs sont à 0.</translation>
    </message>
    <message>
        <source>&amp;Reset scores</source>
        <extracomment>The score dialog&apos;s button; &amp; marks its access letter.</extracomment>
        <translation>&amp;Remettre le score à zéro</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quoxel: cannot read the settings in %1; the game starts as new</source>
        <translation>quoxel&#xa0;: impossible de lire les réglages dans %1&#xa0;; le jeu démarre avec les réglages par défaut</translation>
    </message>
    <message>
        <source>quoxel: the settings in %1 are not a regular file; the game starts as new and leaves it as it is</source>
        <translation>quoxel&#xa0;: les réglages dans %1 ne sont pas un fichier ordinaire&#xa0;; le jeu démarre avec les réglages par défaut et laisse ce fichier tel quel</translation>
    </message>
    <message>
        <source>quoxel: the settings in %1 are larger than the game ever writes; the game starts as new and leaves them as they are</source>
        <translation>quoxel&#xa0;: les réglages dans %1 sont plus volumineux que tout ce que le jeu écrit&#xa0;; le jeu démarre avec les réglages par défaut et les laisse tels quels</translation>
    </message>
    <message>
        <source>quoxel: cannot keep the settings in %1 (%2); the change is not saved</source>
        <translation>quoxel&#xa0;: impossible d&apos;enregistrer les réglages dans %1 (%2)&#xa0;; la modification n&apos;est pas enregistrée</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>row %1 column %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>%1, row %2 column %3</source>
        <extracomment>A mark just written; %1 is &quot;X&quot; or &quot;O&quot;, %2 and %3 the cell&apos;s row and column.</extracomment>
        <translation>%1, ligne %2, colonne %3</translation>
    </message>
    <message>
        <source>Computer: %1, row %2 column %3</source>
        <extracomment>The computer&apos;s reply; %1 is &quot;X&quot; or &quot;O&quot;, %2 and %3 the cell&apos;s row and column.</extracomment>
        <translation>Ordinateur&#xa0;: %1, ligne %2, colonne %3</translation>
    </message>
    <message>
        <source>diagonal from top left</source>
        <translation>la diagonale partant du coin supérieur gauche</translation>
    </message>
    <message>
        <source>diagonal from top right</source>
        <translation>la diagonale partant du coin supérieur droit</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>la ligne %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>la colonne %1</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <extracomment>%1 is the marks taken back: &quot;X, row 2 column 2; O, row 1 column 1&quot;.</extracomment>
        <translation>Annulé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <extracomment>%1 is the marks put back: &quot;X, row 2 column 2; O, row 1 column 1&quot;.</extracomment>
        <translation>Rétabli&#xa0;: %1</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Match nul</translation>
    </message>
    <message>
        <source>%1 wins: %2</source>
        <translation>%1 gagne&#xa0;: %2</translation>
    </message>
    <message>
        <source>The computer wins: %1</source>
        <translation>L&apos;ordinateur gagne&#xa0;: %1</translation>
    </message>
    <message>
        <source>You win: %1</source>
        <translation>Vous gagnez&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 to play</source>
        <translation>À %1 de jouer</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Row %1: %2, %3, %4</source>
        <translation>Ligne %1&#xa0;: %2, %3, %4</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Indice&#xa0;: %1</translation>
    </message>
    <message>
        <source>Nothing has been said yet</source>
        <translation>Rien n&apos;a encore été annoncé</translation>
    </message>
    <message>
        <source>No hint: the game is over</source>
        <translation>Pas d&apos;indice&#xa0;: la partie est terminée</translation>
    </message>
    <message>
        <source>No hint: the board is full</source>
        <translation>Pas d&apos;indice&#xa0;: la grille est pleine</translation>
    </message>
    <message>
        <source>Hint: %1. Played well from here, this wins</source>
        <extracomment>A hint where the side to move can force a win; %1 is the cell.</extracomment>
        <translation>Indice&#xa0;: %1. En jouant bien ensuite, ce coup gagne</translation>
    </message>
    <message>
        <source>Hint: %1. The game is lost against best play; this holds out longest</source>
        <extracomment>A hint where best play by the other side wins whatever is played; %1 is the cell.</extracomment>
        <translation>Indice&#xa0;: %1. Contre un jeu parfait, la partie est perdue&#xa0;; ce coup résiste le plus longtemps</translation>
    </message>
    <message>
        <source>%1: on</source>
        <extracomment>%1 is an option of the menu, just ticked: &quot;Never lose: on&quot;.</extracomment>
        <translation>%1&#xa0;: activé</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>%1 is an option of the menu, just unticked: &quot;Never lose: off&quot;.</extracomment>
        <translation>%1&#xa0;: désactivé</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Your settings and score cannot be kept: %1. The game goes on, and tries again at each change.</source>
        <translation>Impossible d&apos;enregistrer vos réglages et votre score&#xa0;: %1. Le jeu continue et réessaie à chaque changement.</translation>
    </message>
    <message>
        <source>Your settings and score are kept again.</source>
        <translation>Vos réglages et votre score sont de nouveau enregistrés.</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>Right-click or press the Menu key for the menu</source>
        <translation>Clic droit ou touche Menu pour ouvrir le menu</translation>
    </message>
    <message>
        <source>Two people take turns at this window</source>
        <translation>Deux personnes jouent à tour de rôle dans cette fenêtre</translation>
    </message>
    <message>
        <source>You play against the computer</source>
        <translation>Vous jouez contre l&apos;ordinateur</translation>
    </message>
    <message>
        <source>The computer makes the first move of every new game; a change starts a new game</source>
        <translation>L&apos;ordinateur joue le premier coup de chaque nouvelle partie&#xa0;; un changement lance une nouvelle partie</translation>
    </message>
    <message>
        <source>Start a new game; Undo brings this one back</source>
        <translation>Commencer une nouvelle partie&#xa0;; Annuler ramène celle-ci</translation>
    </message>
    <message>
        <source>The computer&apos;s reasoning in this game, line by line</source>
        <translation>Le raisonnement de l&apos;ordinateur dans cette partie, ligne par ligne</translation>
    </message>
    <message>
        <source>The mark the next move writes</source>
        <translation>Le symbole qu&apos;écrira le prochain coup</translation>
    </message>
    <message>
        <source>The level does not apply while &quot;Never lose&quot; is on: the computer plays perfectly</source>
        <translation>Le niveau ne s&apos;applique pas tant que «&#xa0;Ne jamais perdre&#xa0;» est activé&#xa0;: l&apos;ordinateur joue parfaitement</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Spiel</source>
        <extracomment>The title of the group of options beside the board (the English text is German for &quot;game&quot;).</extracomment>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Human VS Human</source>
        <extracomment>A radio button 121 pixels wide, its circle included.</extracomment>
        <translation>Deux joueurs</translation>
    </message>
    <message>
        <source>Human VS CPU</source>
        <extracomment>A radio button 97 pixels wide, its circle included.</extracomment>
        <translation>Contre l&apos;ordinateur</translation>
    </message>
    <message>
        <source>CPU starts</source>
        <extracomment>A check box 89 pixels wide, its box included: the computer makes the first move of every game.</extracomment>
        <translation>Ordinateur d&apos;abord</translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>Above the computer&apos;s level slider, 29 pixels wide.</extracomment>
        <translation>Niveau&#xa0;:</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>The button that starts a new game.</extracomment>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Next:</source>
        <extracomment>In large letters before the mark that is played next, 80 pixels wide: a short word.</extracomment>
        <translation>Tour&#xa0;:</translation>
    </message>
</context>
</TS>
