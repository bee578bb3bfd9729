<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AwayBar</name>
    <message>
        <source>Let the computer play</source>
        <translation>Laisser jouer l’ordinateur</translation>
    </message>
    <message>
        <source>Let the computer play the seats of those away (L)</source>
        <translation>Laisser l’ordinateur jouer pour les absents (L)</translation>
    </message>
    <message>
        <source>End the game</source>
        <translation>Terminer la partie</translation>
    </message>
    <message>
        <source>End the game for everyone with the scores so far (E)</source>
        <translation>Terminer la partie pour tous avec les scores actuels (E)</translation>
    </message>
    <message>
        <source>%1 is away.</source>
        <translation>%1 est absent.</translation>
    </message>
    <message>
        <source>Let the computer play (L) or end the game (E).</source>
        <translation>Laisser jouer l’ordinateur (L) ou terminer la partie (E).</translation>
    </message>
    <message>
        <source>End the game (E).</source>
        <translation>Terminer la partie (E).</translation>
    </message>
    <message>
        <source>The connection to the server is lost. Quorbel is connecting again.</source>
        <translation>La connexion au serveur est perdue. Quorbel se reconnecte.</translation>
    </message>
</context>
<context>
    <name>Coach</name>
    <message>
        <source>roll all five dice</source>
        <translation>relancer les cinq dés</translation>
    </message>
    <message>
        <source>hold %1</source>
        <translation>garder %1</translation>
    </message>
    <message>
        <source>score 0 in %1</source>
        <translation>inscrire 0 dans la case «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>score %1 for %2</source>
        <translation>inscrire %2 dans la case «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>five of a kind</source>
        <translation>cinq identiques</translation>
    </message>
    <message>
        <source>Best: %1 (expected final score %2).</source>
        <translation>Le mieux&#xa0;: %1 (score final attendu %2).</translation>
    </message>
    <message>
        <source>%1, as good</source>
        <translation>%1, tout aussi bien</translation>
    </message>
    <message>
        <source>%1, %2 points less</source>
        <translation>%1, %2 points de moins</translation>
    </message>
    <message>
        <source>Next: %1.</source>
        <translation>Ensuite&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Best: %1; this keep cost %2 points</source>
        <translation>Le mieux&#xa0;: %1&#xa0;; garder ces dés a coûté %2 points</translation>
    </message>
    <message>
        <source>Best: %1; this choice cost %2 points</source>
        <translation>Le mieux&#xa0;: %1&#xa0;; ce choix a coûté %2 points</translation>
    </message>
    <message>
        <source>Roll the dice first.</source>
        <translation>Lancez d’abord les dés.</translation>
    </message>
    <message>
        <source>It is the computer&apos;s turn.</source>
        <translation>C’est le tour de l’ordinateur.</translation>
    </message>
    <message>
        <source>The best play is still being worked out (%1%).</source>
        <translation>Le meilleur coup est encore en calcul (%1&#xa0;%).</translation>
    </message>
    <message>
        <source>Coach on</source>
        <translation>Entraîneur activé</translation>
    </message>
    <message>
        <source>Coach off</source>
        <translation>Entraîneur coupé</translation>
    </message>
    <message>
        <source>; </source>
        <comment>between two options</comment>
        <translation>&#xa0;; </translation>
    </message>
    <message>
        <source>The best play worked out now cannot be kept for the next time: “%1” is not a file. It is worked out again at the next start.</source>
        <translation>Les meilleurs coups calculés maintenant ne peuvent pas être conservés pour la prochaine fois&#xa0;: «&#xa0;%1&#xa0;» n’est pas un fichier. Ils seront recalculés au prochain démarrage.</translation>
    </message>
    <message>
        <source>The best play worked out now cannot be kept for the next time: “%1” cannot be written. It is worked out again at the next start.</source>
        <translation>Les meilleurs coups calculés maintenant ne peuvent pas être conservés pour la prochaine fois&#xa0;: «&#xa0;%1&#xa0;» ne peut pas être écrit. Ils seront recalculés au prochain démarrage.</translation>
    </message>
    <message>
        <source>The best play that came with the game (“%1”) is missing.</source>
        <translation>Le calcul des meilleurs coups fourni avec le jeu («&#xa0;%1&#xa0;») est manquant.</translation>
    </message>
    <message>
        <source>The best play that came with the game (“%1”) is not a file.</source>
        <translation>Le calcul des meilleurs coups fourni avec le jeu («&#xa0;%1&#xa0;») n’est pas un fichier.</translation>
    </message>
    <message>
        <source>The best play that came with the game (“%1”) cannot be read.</source>
        <translation>Le calcul des meilleurs coups fourni avec le jeu («&#xa0;%1&#xa0;») ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The best play that came with the game (“%1”) is damaged.</source>
        <translation>Le calcul des meilleurs coups fourni avec le jeu («&#xa0;%1&#xa0;») est endommagé.</translation>
    </message>
    <message>
        <source>The best play that came with the game (“%1”) is from another version of Quorbel.</source>
        <translation>Le calcul des meilleurs coups fourni avec le jeu («&#xa0;%1&#xa0;») provient d’une autre version de Quorbel.</translation>
    </message>
    <message>
        <source>It is being worked out anew, which takes a minute or so. Until then the computer players wait and the hint says how far it has got.</source>
        <translation>Il est refait, ce qui prend environ une minute. D’ici là, les joueurs de l’ordinateur attendent et le conseil indique où en est le calcul.</translation>
    </message>
    <message>
        <source>It is %1&apos;s turn.</source>
        <translation>C’est le tour de %1.</translation>
    </message>
</context>
<context>
    <name>ComputerTurn</name>
    <message>
        <source>Preparing the computer player: %1 %</source>
        <translation>Préparation de l’ordinateur&#xa0;: %1&#xa0;%</translation>
    </message>
    <message>
        <source>%1 gives up %2.</source>
        <translation>%1 raye %2.</translation>
    </message>
    <message>
        <source>%1 rolls all five dice.</source>
        <translation>%1 relance les cinq dés.</translation>
    </message>
    <message>
        <source>%1 holds %2.</source>
        <translation>%1 garde %2.</translation>
    </message>
    <message>
        <source>%1 chooses %2 for 1 point.</source>
        <translation>%1 choisit %2 pour 1 point.</translation>
    </message>
    <message>
        <source>%1 chooses %2 for %3 points.</source>
        <translation>%1 choisit %2 pour %3 points.</translation>
    </message>
    <message>
        <source>%1 rolls five of a kind: %2 points in Quorbel.</source>
        <translation>%1 obtient cinq dés identiques&#xa0;: %2 points en Quorbel.</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Une erreur inattendue s’est produite.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Ones</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>Brelan</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Small Straight</source>
        <translation>Petite suite</translation>
    </message>
    <message>
        <source>Large Straight</source>
        <translation>Grande suite</translation>
    </message>
    <message>
        <source>Quorbel</source>
        <translation>Quorbel</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Enter 0 for your Ones?</source>
        <translation>Voulez-vous inscrire 0 dans la case «&#xa0;As&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Enter 0 for your Twos?</source>
        <translation>Voulez-vous inscrire 0 dans la case «&#xa0;Deux&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Enter 0 for your Threes?</source>
        <translation>Voulez-vous inscrire 0 dans la case «&#xa0;Trois&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Enter 0 for your Fours?</source>
        <translation>Voulez-vous inscrire 0 dans la case «&#xa0;Quatre&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Enter 0 for your Fives?</source>
        <translation>Voulez-vous inscrire 0 dans la case «&#xa0;Cinq&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Enter 0 for your Sixes?</source>
        <translation>Voulez-vous inscrire 0 dans la case «&#xa0;Six&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Enter 0 for your Three of a Kind?</source>
        <translation>Voulez-vous inscrire 0 dans la case «&#xa0;Brelan&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Enter 0 for your Four of a Kind?</source>
        <translation>Voulez-vous inscrire 0 dans la case «&#xa0;Carré&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Enter 0 for your Full House?</source>
        <translation>Voulez-vous inscrire 0 dans la case «&#xa0;Full&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Enter 0 for your Small Straight?</source>
        <translation>Voulez-vous inscrire 0 dans la case «&#xa0;Petite suite&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Enter 0 for your Large Straight?</source>
        <translation>Voulez-vous inscrire 0 dans la case «&#xa0;Grande suite&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Enter 0 for your Quorbel?</source>
        <translation>Voulez-vous inscrire 0 dans la case «&#xa0;Quorbel&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Enter 0 for your Chance?</source>
        <translation>Voulez-vous inscrire 0 dans la case «&#xa0;Chance&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Libérer</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Garder</translation>
    </message>
    <message>
        <source>You still have more rolls.<byte value="xd"/><byte value="xd"/>Are you sure you want to finish your turn?</source>
        <translation>Il vous reste des lancers.<byte value="xd"/><byte value="xd"/>Voulez-vous vraiment terminer votre tour&#xa0;?</translation>
    </message>
    <message>
        <source>Do you really want to quit the current game?</source>
        <translation>Voulez-vous vraiment abandonner la partie en cours&#xa0;?</translation>
    </message>
    <message>
        <source>You have all you dice on hold.<byte value="xd"/><byte value="xd"/>Remove at least one hold and roll again.</source>
        <translation>Vous gardez tous vos dés.<byte value="xd"/><byte value="xd"/>Libérez-en au moins un et relancez.</translation>
    </message>
    <message>
        <source>%1 Ready</source>
        <translation>À vous, %1</translation>
    </message>
    <message>
        <source>&apos;s Score </source>
        <translation> marque </translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>The game</source>
        <translation>La partie</translation>
    </message>
    <message>
        <source>A game is thirteen turns. In each turn roll the five dice up to three times by clicking the roll picture. Between rolls click a die (or its Hold button) to keep it out of the next roll; Clear All Holds releases them all.</source>
        <translation>Une partie compte treize tours. À chaque tour, lancez les cinq dés jusqu’à trois fois en cliquant sur l’image du lancer. Entre deux lancers, cliquez sur un dé (ou sur son bouton «&#xa0;Garder&#xa0;») pour le garder hors du lancer suivant&#xa0;; «&#xa0;Tout libérer&#xa0;» les libère tous.</translation>
    </message>
    <message>
        <source>After every roll the empty boxes of the scorecard show in aqua what each category would score. Click a box to score it: the points turn black and the turn ends. Every box is filled once; the highest total wins.</source>
        <translation>Après chaque lancer, les cases vides de la feuille de score montrent en turquoise ce que chaque catégorie rapporterait. Cliquez sur une case pour l’inscrire&#xa0;: les points passent en noir et le tour se termine. Chaque case est remplie une fois&#xa0;; le plus haut total gagne.</translation>
    </message>
    <message>
        <source>The boxes</source>
        <translation>Les cases</translation>
    </message>
    <message>
        <source>the dice showing 1, added</source>
        <translation>les dés montrant 1, additionnés</translation>
    </message>
    <message>
        <source>the dice showing 2, added</source>
        <translation>les dés montrant 2, additionnés</translation>
    </message>
    <message>
        <source>the dice showing 3, added</source>
        <translation>les dés montrant 3, additionnés</translation>
    </message>
    <message>
        <source>the dice showing 4, added</source>
        <translation>les dés montrant 4, additionnés</translation>
    </message>
    <message>
        <source>the dice showing 5, added</source>
        <translation>les dés montrant 5, additionnés</translation>
    </message>
    <message>
        <source>the dice showing 6, added</source>
        <translation>les dés montrant 6, additionnés</translation>
    </message>
    <message>
        <source>at least three dice alike: the sum of all five</source>
        <translation>au moins trois dés identiques&#xa0;: la somme des cinq</translation>
    </message>
    <message>
        <source>at least four dice alike: the sum of all five</source>
        <translation>au moins quatre dés identiques&#xa0;: la somme des cinq</translation>
    </message>
    <message>
        <source>three dice alike and the other two alike</source>
        <translation>trois dés identiques et les deux autres identiques</translation>
    </message>
    <message>
        <source>four faces in a row: 1-2-3-4, 2-3-4-5 or 3-4-5-6</source>
        <translation>quatre faces qui se suivent&#xa0;: 1-2-3-4, 2-3-4-5 ou 3-4-5-6</translation>
    </message>
    <message>
        <source>five faces in a row: 1-2-3-4-5 or 2-3-4-5-6</source>
        <translation>cinq faces qui se suivent&#xa0;: 1-2-3-4-5 ou 2-3-4-5-6</translation>
    </message>
    <message>
        <source>five of a kind, scored at once (see below)</source>
        <translation>cinq dés identiques, marqués aussitôt (voir plus bas)</translation>
    </message>
    <message>
        <source>any dice: the sum of all five</source>
        <translation>n’importe quels dés&#xa0;: la somme des cinq</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Case</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Rapporte</translation>
    </message>
    <message>
        <source>Example roll</source>
        <translation>Exemple de lancer</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>A roll that does not fit a box scores 0 there: a click on a box that shows nothing asks whether to enter 0 for it.</source>
        <translation>Un lancer qui ne convient pas à une case y rapporte 0&#xa0;: un clic sur une case qui n’affiche rien demande si vous voulez y inscrire 0.</translation>
    </message>
    <message>
        <source>Upper bonus: when Ones to Sixes add up to %1 or more, they earn a bonus of %2 points.</source>
        <translation>Bonus de la partie haute&#xa0;: quand les As à Six totalisent %1 ou plus, ils rapportent un bonus de %2 points.</translation>
    </message>
    <message>
        <source>The Quorbel box</source>
        <translation>La case Quorbel</translation>
    </message>
    <message>
        <source>Five of a kind is celebrated and scored in the Quorbel box at once, after whichever roll of the turn shows it, and the turn ends: %1 points the first time, and %2 more for each further five of a kind. A further five of a kind uses one of your thirteen turns, so one box fewer is filled; a box left empty at the end counts 0.</source>
        <translation>Cinq dés identiques sont fêtés et marqués aussitôt dans la case Quorbel, quel que soit le lancer du tour qui les montre, et le tour se termine&#xa0;: %1 points la première fois, et %2 de plus pour chaque nouvelle fois. Un nouveau Quorbel utilise l’un de vos treize tours, si bien qu’une case de moins est remplie&#xa0;; une case restée vide à la fin compte 0.</translation>
    </message>
    <message>
        <source>You may give the Quorbel box up: click it while it is empty and answer Yes to “Enter 0 for your Quorbel?”. From then on five of a kind is not celebrated; it scores like any other roll, for example as Four of a Kind, Full House or Chance.</source>
        <translation>Vous pouvez abandonner la case Quorbel&#xa0;: cliquez dessus tant qu’elle est vide et répondez Oui quand le jeu vous demande si vous voulez inscrire 0 dans la case «&#xa0;Quorbel&#xa0;». Dès lors, cinq dés identiques ne sont plus fêtés&#xa0;; ils comptent comme tout autre lancer, par exemple en Carré, Full ou Chance.</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>A click on a box before the third roll asks whether you want to finish your turn early; %1 take a score they show at once, after any roll.</source>
        <translation>Un clic sur une case avant le troisième lancer demande si vous voulez finir votre tour plus tôt&#xa0;; %1 prennent aussitôt le score qu’elles affichent, après n’importe quel lancer.</translation>
    </message>
    <message>
        <source>With friends, the players take turns in seat order, thirteen each; the computer plays its turns on the same dice.</source>
        <translation>Entre amis, les joueurs jouent à tour de rôle dans l’ordre des places, treize tours chacun&#xa0;; l’ordinateur joue ses tours avec les mêmes dés.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>roll the dice</source>
        <translation>lancer les dés</translation>
    </message>
    <message>
        <source>1 to 5</source>
        <translation>1 à 5</translation>
    </message>
    <message>
        <source>hold or release die 1 to 5</source>
        <translation>garder ou libérer le dé 1 à 5</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Clear All Holds</source>
        <translation>Tout libérer</translation>
    </message>
    <message>
        <source>Down, Up (or Tab, Shift+Tab)</source>
        <translation>Bas, Haut (ou Tab, Maj+Tab)</translation>
    </message>
    <message>
        <source>move over the scorecard&apos;s boxes; from outside it, Down goes to the first open box and Up to the last</source>
        <translation>parcourir les cases de la feuille de score&#xa0;; depuis l’extérieur, Bas va à la première case libre et Haut à la dernière</translation>
    </message>
    <message>
        <source>Enter or Space</source>
        <translation>Entrée ou Espace</translation>
    </message>
    <message>
        <source>choose the box with the focus (as a click on it)</source>
        <translation>choisir la case qui a le focus (comme un clic dessus)</translation>
    </message>
    <message>
        <source>N, H, S, A</source>
        <translation>N, H, S, A</translation>
    </message>
    <message>
        <source>New Game, View High Scores, Sound On/Off, About</source>
        <translation>Nouvelle partie, Voir les meilleurs scores, Son activé/coupé, À propos</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>a hint: the best move for the dice on the table</source>
        <translation>un conseil&#xa0;: le meilleur coup pour les dés sur la table</translation>
    </message>
    <message>
        <source>O</source>
        <translation>O</translation>
    </message>
    <message>
        <source>the coach on or off</source>
        <translation>activer ou couper l’entraîneur</translation>
    </message>
    <message>
        <source>V, T</source>
        <translation>V, T</translation>
    </message>
    <message>
        <source>the review of the last game of the run, the statistics</source>
        <translation>l’analyse de la dernière partie de la séance, les statistiques</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>finish the computer&apos;s turn at once</source>
        <translation>finir aussitôt le tour de l’ordinateur</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>the computer&apos;s pace: Normal or Fast</source>
        <translation>le rythme de l’ordinateur&#xa0;: Normal ou Rapide</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>cette aide</translation>
    </message>
    <message>
        <source>Enter, Escape, Y, N</source>
        <translation>Entrée, Échap, O, N</translation>
    </message>
    <message>
        <source>answer a question Yes, No, Yes, No</source>
        <translation>répondre à une question Oui, Non, Oui, Non</translation>
    </message>
    <message>
        <source>Escape or Alt+C</source>
        <translation>Échap ou Alt+F</translation>
    </message>
    <message>
        <source>close this help (Up, Down, Page Up and Page Down scroll it)</source>
        <translation>fermer cette aide (Haut, Bas, Page préc. et Page suiv. la font défiler)</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>Does</source>
        <translation>Effet</translation>
    </message>
    <message>
        <source>The coach&apos;s words</source>
        <translation>Les mots de l’entraîneur</translation>
    </message>
    <message>
        <source>Expected final score: the points the game is worth on average from where it stands, if every decision from here on is the best one. A hint (I) names the best move with it, and what the next two options would cost.</source>
        <translation>Score final attendu&#xa0;: les points que la partie rapporte en moyenne depuis où elle en est, si chaque décision à venir est la meilleure. Un conseil (I) donne avec lui le meilleur coup, et ce que coûteraient les deux options suivantes.</translation>
    </message>
    <message>
        <source>Points given away: how much lower the expected final score is after your keep or choice than after the best one. With the coach on (O), it says after each of your decisions what it cost, and nothing when it was the best.</source>
        <translation>Points cédés&#xa0;: de combien le score final attendu est plus bas après votre choix de dés ou de case qu’après le meilleur. Avec l’entraîneur activé (O), il dit après chacune de vos décisions ce qu’elle a coûté, et rien quand c’était la meilleure.</translation>
    </message>
    <message>
        <source>Luck of the dice: what the rolls gave beyond what was expected, added over the game: after each roll, the expected final score then less the one before it. The review (V) explains a final score as expected at the start + luck of the dice − points given away.</source>
        <translation>Chance aux dés&#xa0;: ce que les lancers ont donné au-delà de l’attendu, additionné sur la partie&#xa0;: après chaque lancer, le score final attendu alors moins celui d’avant. L’analyse (V) explique un score final comme attendu au début + chance aux dés − points cédés.</translation>
    </message>
    <message>
        <source>Friends at other computers play over XMPP, the open messaging network: set up your account with Account... in the New Game dialog (with friends), then give each friend&apos;s seat the kind Friend and their address; Start invites them. The dice of every roll come from every player&apos;s computer together, so nobody can choose or foresee them. Someone who leaves is shown as away; after a while the others may let the computer play for them or end the game with the scores so far.</source>
        <translation>Des amis sur d’autres ordinateurs jouent par XMPP, le réseau de messagerie ouvert&#xa0;: configurez votre compte avec Compte... dans la fenêtre Nouvelle partie (entre amis), puis donnez à la place de chaque ami le type Ami (en ligne) et son adresse&#xa0;; Jouer les invite. Les dés de chaque lancer viennent de l’ordinateur de chaque joueur ensemble, si bien que personne ne peut les choisir ni les prévoir. Qui s’en va est montré absent&#xa0;; après un moment, les autres peuvent laisser l’ordinateur jouer à sa place ou terminer la partie avec les scores obtenus.</translation>
    </message>
    <message>
        <source>L, E</source>
        <translation>L, E</translation>
    </message>
    <message>
        <source>someone away from a game over the network: let the computer play for them, end the game</source>
        <translation>un joueur absent d’une partie en réseau&#xa0;: laisser l’ordinateur jouer à sa place, terminer la partie</translation>
    </message>
</context>
<context>
    <name>HistoryAccess</name>
    <message>
        <source>Your games will not be kept in your history.</source>
        <translation>Vos parties ne seront pas conservées dans votre historique.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Player -</source>
        <translation>Joueur -</translation>
    </message>
    <message>
        <source>Roll 1</source>
        <translation>Lancer 1</translation>
    </message>
    <message>
        <source>Player 1 - </source>
        <translation>Joueur 1 - </translation>
    </message>
    <message>
        <source>Player 2 - </source>
        <translation>Joueur 2 - </translation>
    </message>
    <message>
        <source>Roll Dice</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Roll 2</source>
        <translation>Lancer 2</translation>
    </message>
    <message>
        <source>Roll 3</source>
        <translation>Lancer 3</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Fin de partie</translation>
    </message>
    <message>
        <source>%1: open</source>
        <translation>%1&#xa0;: libre</translation>
    </message>
    <message>
        <source>%1: %2, preview</source>
        <translation>%1&#xa0;: %2, aperçu</translation>
    </message>
    <message>
        <source>%1: %2, scored</source>
        <translation>%1&#xa0;: %2, inscrit</translation>
    </message>
    <message>
        <source>Upper Section Total</source>
        <translation>Total de la partie haute</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Upper Total</source>
        <translation>Total haut</translation>
    </message>
    <message>
        <source>Lower Total</source>
        <translation>Total bas</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>Total final</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Die %1: not rolled</source>
        <translation>Dé %1&#xa0;: pas encore lancé</translation>
    </message>
    <message>
        <source>Die %1: rolling</source>
        <translation>Dé %1&#xa0;: roule</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>Dé %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Die %1: %2, held</source>
        <translation>Dé %1&#xa0;: %2, gardé</translation>
    </message>
    <message>
        <source>Hold die %1</source>
        <translation>Garder le dé %1</translation>
    </message>
    <message>
        <source>Release die %1</source>
        <translation>Libérer le dé %1</translation>
    </message>
    <message>
        <source>Roll the dice</source>
        <translation>Lancer les dés</translation>
    </message>
    <message>
        <source>Roll the dice: rolling</source>
        <translation>Lancer les dés&#xa0;: les dés roulent</translation>
    </message>
    <message>
        <source>Roll the dice: game over</source>
        <translation>Lancer les dés&#xa0;: partie terminée</translation>
    </message>
    <message>
        <source>Roll the dice: no rolls left</source>
        <translation>Lancer les dés&#xa0;: plus de lancers</translation>
    </message>
    <message>
        <source>Roll the dice: unavailable</source>
        <translation>Lancer les dés&#xa0;: indisponible</translation>
    </message>
    <message>
        <source>Sound: on</source>
        <translation>Son&#xa0;: activé</translation>
    </message>
    <message>
        <source>Sound: off</source>
        <translation>Son&#xa0;: coupé</translation>
    </message>
    <message>
        <source>Player %1 - </source>
        <translation>Joueur %1 - </translation>
    </message>
</context>
<context>
    <name>NetworkPlay</name>
    <message>
        <source>Quorbel is not connected to your network account, so the game with friends cannot start.<byte value="xd"/>Set up your account in the New Game dialog and try again.</source>
        <translation>Quorbel n’est pas connecté à votre compte réseau, la partie entre amis ne peut donc pas commencer.<byte value="xd"/>Configurez votre compte dans la fenêtre Nouvelle partie et réessayez.</translation>
    </message>
    <message>
        <source>The game&apos;s group chat %1 could not be joined:<byte value="xd"/>%2</source>
        <translation>Impossible de rejoindre le salon %1 de la partie&#xa0;:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>The network game left unfinished cannot be carried on:<byte value="xd"/>%1</source>
        <translation>La partie en réseau interrompue ne peut pas être reprise&#xa0;:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>To carry on the game with friends, Quorbel needs your network account.<byte value="xd"/>Set it up in the New Game dialog (with friends, Account...); the game carries on once Quorbel is connected.</source>
        <translation>Pour poursuivre la partie entre amis, Quorbel a besoin de votre compte réseau.<byte value="xd"/>Configurez-le dans la fenêtre Nouvelle partie (entre amis, Compte...)&#xa0;; la partie reprend dès que Quorbel est connecté.</translation>
    </message>
    <message>
        <source>The server no longer takes your network account (%1), so Quorbel cannot connect again.<byte value="xd"/>Set up your account in the New Game dialog, then resume the game.</source>
        <translation>Le serveur n’accepte plus votre compte réseau (%1), Quorbel ne peut donc pas se reconnecter.<byte value="xd"/>Configurez votre compte dans la fenêtre Nouvelle partie, puis reprenez la partie.</translation>
    </message>
</context>
<context>
    <name>NetworkTable</name>
    <message>
        <source>End the game for everyone with the scores so far?</source>
        <translation>Terminer la partie pour tous avec les scores actuels&#xa0;?</translation>
    </message>
    <message>
        <source>A message from %1 did not count: %2</source>
        <translation>Un message de %1 n’a pas été compté&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 ended the game.</source>
        <translation>%1 a terminé la partie.</translation>
    </message>
    <message>
        <source>%1 plays another version of Quorbel&apos;s network game (%2, this one %3).</source>
        <translation>%1 joue avec une autre version du jeu en réseau de Quorbel (%2, celle-ci %3).</translation>
    </message>
</context>
<context>
    <name>PlayerWords</name>
    <message>
        <source>Casual</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Fort</translation>
    </message>
    <message>
        <source>Perfect</source>
        <translation>Parfait</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A computer player&apos;s name and its strength, e.g. &quot;Computer (Strong)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: 1 point</source>
        <translation>%1 : 1 point</translation>
    </message>
    <message>
        <source>%1: %2 points</source>
        <translation>%1 : %2 points</translation>
    </message>
</context>
<context>
    <name>ReviewChart</name>
    <message>
        <source>Turn</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Expected final score</source>
        <translation>Score final attendu</translation>
    </message>
    <message>
        <source>Final score</source>
        <translation>Score final</translation>
    </message>
    <message>
        <source>Expected final score through the game</source>
        <translation>Score final attendu au fil de la partie</translation>
    </message>
    <message>
        <source>Start: %1</source>
        <translation>Début : %1</translation>
    </message>
    <message>
        <source>Turn %1, after the %2 roll: %3</source>
        <extracomment>A point of the chart: &quot;Turn 1, after the 1st roll: 251.3&quot;.</extracomment>
        <translation>Tour %1, après le %2 lancer : %3</translation>
    </message>
    <message>
        <source>Turn %1, after %2: %3</source>
        <extracomment>A point of the chart: &quot;Turn 1, after hold 3 3: 251.3&quot;.</extracomment>
        <translation>Tour %1, après « %2 » : %3</translation>
    </message>
    <message>
        <source>Final score: %1</source>
        <translation>Score final : %1</translation>
    </message>
    <message>
        <source>Costly choice</source>
        <translation>Choix coûteux</translation>
    </message>
</context>
<context>
    <name>ReviewTexts</name>
    <message>
        <source>1st</source>
        <translation>1er</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2e</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3e</translation>
    </message>
    <message>
        <source>roll all dice</source>
        <extracomment>A choice: roll again with no die held.</extracomment>
        <translation>relancer tous les dés</translation>
    </message>
    <message>
        <source>hold %1</source>
        <extracomment>A choice: hold these dice and roll the others, e.g. &quot;hold 5 5 5&quot;.</extracomment>
        <translation>garder %1</translation>
    </message>
    <message>
        <source>score %1 %2</source>
        <extracomment>A choice: end the turn in this box for these points, e.g. &quot;score Threes 9&quot;.</extracomment>
        <translation>marquer %2 en %1</translation>
    </message>
    <message>
        <source>five of a kind</source>
        <extracomment>Five equal dice, scored at once: no choice.</extracomment>
        <translation>cinq identiques</translation>
    </message>
    <message>
        <source>&lt; %1</source>
        <extracomment>Points given away that round to nothing, e.g. &quot;&lt; 0.1&quot;.</extracomment>
        <translation>&lt; %1</translation>
    </message>
    <message>
        <source>Turn %1, %2 roll, %3</source>
        <extracomment>A decision&apos;s place: turn, roll and dice, e.g. &quot;Turn 3, 2nd roll, 1 3 5 5 5&quot;.</extracomment>
        <translation>Tour %1, %2 lancer, %3</translation>
    </message>
    <message>
        <source>%1: %2, the best choice</source>
        <extracomment>A decision read whole, when it was the best: &quot;Turn 3, 2nd roll, 1 3 5 5 5: hold 5 5 5, the best choice&quot;.</extracomment>
        <translation>%1 : %2, le meilleur choix</translation>
    </message>
    <message>
        <source>%1: %2, best %3, %4 points given away</source>
        <extracomment>A decision read whole, when it cost points: &quot;...: hold 5 5, best hold 5 5 5, 2.4 points given away&quot;.</extracomment>
        <translation>%1 : %2, le mieux : %3, %4 points perdus</translation>
    </message>
</context>
<context>
    <name>StoreAccess</name>
    <message>
        <source>Your score could not be saved.</source>
        <translation>Votre score n’a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Your name and scores will not be saved.</source>
        <translation>Votre nom et vos scores ne seront pas enregistrés.</translation>
    </message>
    <message>
        <source>The folder “%1” cannot be created: %2.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» ne peut pas être créé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The file “%1” cannot be created: %2.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» ne peut pas être créé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The file “%1” cannot be opened: %2.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» ne peut pas être ouvert&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The file “%1” is read-only.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» est en lecture seule.</translation>
    </message>
    <message>
        <source>The folder “%1” is read-only.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» est en lecture seule.</translation>
    </message>
    <message>
        <source>The file “%1” cannot be written.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>Error Creating Registry Value:<byte value="xd"/>Quorbel</source>
        <translation>Erreur de création de la valeur de registre&#xa0;:<byte value="xd"/>Quorbel</translation>
    </message>
    <message>
        <source>Error Creating Registry Value:<byte value="xd"/>Quorbel - Current User</source>
        <translation>Erreur de création de la valeur de registre&#xa0;:<byte value="xd"/>Quorbel - Current User</translation>
    </message>
    <message>
        <source>Error Creating Registry Value:<byte value="xd"/>Quorbel - High Scores</source>
        <translation>Erreur de création de la valeur de registre&#xa0;:<byte value="xd"/>Quorbel - High Scores</translation>
    </message>
    <message>
        <source>Error Opening Registry Value:<byte value="xd"/>Quorbel - Current User</source>
        <translation>Erreur d’ouverture de la valeur de registre&#xa0;:<byte value="xd"/>Quorbel - Current User</translation>
    </message>
    <message>
        <source>Error Opening Registry Value:<byte value="xd"/>Quorbel - HighScores</source>
        <translation>Erreur d’ouverture de la valeur de registre&#xa0;:<byte value="xd"/>Quorbel - HighScores</translation>
    </message>
    <message>
        <source>“%1” is a folder, not a file.</source>
        <translation>«&#xa0;%1&#xa0;» est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>The file “%1” is damaged. The game leaves it as it is; to start afresh, quit the game and move the file away.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» est endommagé. Le jeu le laisse tel quel&#xa0;; pour repartir à zéro, quittez le jeu et déplacez le fichier ailleurs.</translation>
    </message>
    <message>
        <source>The file “%1” was written by a newer version of Quorbel. The game leaves it as it is.</source>
        <translation>Le fichier « %1 » a été écrit par une version plus récente de Quorbel. Le jeu le laisse tel quel.</translation>
    </message>
    <message>
        <source>The disk that holds “%1” is full.</source>
        <translation>Le disque qui contient « %1 » est plein.</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Sound On/Off (S)</source>
        <translation>Son activé/coupé (S)</translation>
    </message>
    <message>
        <source>Quorbel</source>
        <translation>Quorbel</translation>
    </message>
    <message>
        <source>Upper Section</source>
        <translation>Partie haute</translation>
    </message>
    <message>
        <source>Count and add only ones</source>
        <translation>Additionner les as</translation>
    </message>
    <message>
        <source>Count and add only twos</source>
        <translation>Additionner les deux</translation>
    </message>
    <message>
        <source>Count and add only threes</source>
        <translation>Additionner les trois</translation>
    </message>
    <message>
        <source>Count and add only fours</source>
        <translation>Additionner les quatre</translation>
    </message>
    <message>
        <source>Count and add only fives</source>
        <translation>Additionner les cinq</translation>
    </message>
    <message>
        <source>Count and add only sixes</source>
        <translation>Additionner les six</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>If total score is 63 or higher</source>
        <translation>Si le total atteint 63</translation>
    </message>
    <message>
        <source>Upper Total</source>
        <translation>Total haut</translation>
    </message>
    <message>
        <source>Lower Section</source>
        <translation>Partie basse</translation>
    </message>
    <message>
        <source>Lower Total</source>
        <translation>Total bas</translation>
    </message>
    <message>
        <source>Grand Total </source>
        <translation>Total final </translation>
    </message>
    <message>
        <source>Clear All Holds</source>
        <translation>Tout libérer</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Roll the dice (R)</source>
        <translation>Lancer les dés (R)</translation>
    </message>
    <message>
        <source>Hold or release die %1 (%1)</source>
        <translation>Garder ou libérer le dé %1 (%1)</translation>
    </message>
    <message>
        <source>Clear All Holds (C)</source>
        <translation>Libérer tous les dés (C)</translation>
    </message>
    <message>
        <source>Start New Game (N)</source>
        <translation>Commencer une nouvelle partie (N)</translation>
    </message>
    <message>
        <source>View High Scores (H)</source>
        <translation>Voir les meilleurs scores (H)</translation>
    </message>
    <message>
        <source>About (A)</source>
        <translation>À propos de Quorbel (A)</translation>
    </message>
    <message>
        <source>The picture “%1” cannot be read.</source>
        <translation>L’image «&#xa0;%1&#xa0;» ne peut pas être lue.</translation>
    </message>
    <message>
        <source>The picture “%1” is missing.</source>
        <translation>L’image «&#xa0;%1&#xa0;» est introuvable.</translation>
    </message>
    <message>
        <source>The picture “%1” is damaged.</source>
        <translation>L’image «&#xa0;%1&#xa0;» est endommagée.</translation>
    </message>
    <message>
        <source>The picture “%1” is too large.</source>
        <translation>L’image «&#xa0;%1&#xa0;» est trop grande.</translation>
    </message>
    <message>
        <source>The game goes on without it.</source>
        <translation>Le jeu continue sans cette image.</translation>
    </message>
    <message>
        <source>Pace: Normal</source>
        <translation>Rythme&#xa0;: normal</translation>
    </message>
    <message>
        <source>Pace: Fast</source>
        <translation>Rythme&#xa0;: rapide</translation>
    </message>
    <message>
        <source>The computer&apos;s pace (P); F finishes its turn</source>
        <translation>Rythme de l’ordinateur (P)&#xa0;; F termine son tour</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <translation>Au tour de %1</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Conseil</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Entraîneur</translation>
    </message>
    <message>
        <source>Review Last Game</source>
        <translation>Analyser la dernière partie</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>No game has ended yet.</source>
        <translation>Aucune partie n’est encore terminée.</translation>
    </message>
    <message>
        <source>Hint (I)</source>
        <translation>Conseil (I)</translation>
    </message>
    <message>
        <source>Coach On/Off (O)</source>
        <translation>Entraîneur activé/coupé (O)</translation>
    </message>
    <message>
        <source>Review Last Game (V)</source>
        <translation>Analyser la dernière partie (V)</translation>
    </message>
    <message>
        <source>Statistics (T)</source>
        <translation>Statistiques (T)</translation>
    </message>
    <message>
        <source>ROLLING</source>
        <translation>ÇA ROULE</translation>
    </message>
    <message>
        <source>ROLL</source>
        <translation>LANCER</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Aide (F1)</translation>
    </message>
    <message>
        <source>The game goes on without sound.</source>
        <translation>La partie continue sans son.</translation>
    </message>
    <message>
        <source>It could not be moved aside.</source>
        <translation>Elle n’a pas pu être mise de côté.</translation>
    </message>
    <message>
        <source>It was moved aside, unchanged, as %1.</source>
        <translation>Elle a été mise de côté, intacte, sous le nom %1.</translation>
    </message>
    <message>
        <source>The game left unfinished in %1 is damaged and cannot be resumed.</source>
        <translation>La partie interrompue dans %1 est endommagée et ne peut pas être reprise.</translation>
    </message>
    <message>
        <source>A new game starts.</source>
        <translation>Une nouvelle partie commence.</translation>
    </message>
    <message>
        <source>The game left unfinished in %1 was kept by another version of Quorbel and cannot be resumed.</source>
        <translation>La partie interrompue dans %1 a été enregistrée par une autre version de Quorbel et ne peut pas être reprise.</translation>
    </message>
    <message>
        <source>The game left unfinished in %1 does not follow the rules and cannot be resumed.</source>
        <translation>La partie interrompue dans %1 ne suit pas les règles et ne peut pas être reprise.</translation>
    </message>
    <message>
        <source>Games in progress cannot be kept: %1 is not a folder.</source>
        <translation>Les parties en cours ne peuvent pas être conservées : %1 n’est pas un dossier.</translation>
    </message>
    <message>
        <source>Quitting ends the game under way.</source>
        <translation>Quitter met fin à la partie en cours.</translation>
    </message>
    <message>
        <source>Games in progress cannot be kept: %1 cannot be written.</source>
        <translation>Les parties en cours ne peuvent pas être conservées : impossible d’écrire dans %1.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Resume: %1, turn %2 of %3</source>
        <translation>Reprendre : %1, tour %2 sur %3</translation>
    </message>
</context>
<context>
    <name>quorbel::AccountWindow</name>
    <message>
        <source>The account works: Quorbel logged in as %1.</source>
        <translation>Le compte fonctionne&#xa0;: Quorbel s’est connecté en tant que %1.</translation>
    </message>
    <message>
        <source>The account %1 was created. It is ready to play.</source>
        <translation>Le compte %1 a été créé. Il est prêt pour jouer.</translation>
    </message>
    <message>
        <source>%1 could not be reached. Check the server&apos;s name and your connection to the Internet.</source>
        <translation>%1 est injoignable. Vérifiez le nom du serveur et votre connexion à Internet.</translation>
    </message>
    <message>
        <source>%1 offers no encryption, so Quorbel does not connect to it.</source>
        <translation>%1 n’offre aucun chiffrement, Quorbel ne s’y connecte donc pas.</translation>
    </message>
    <message>
        <source>The certificate of %1 is not trusted, so Quorbel did not connect.</source>
        <translation>Le certificat de %1 n’est pas reconnu comme sûr, Quorbel ne s’est donc pas connecté.</translation>
    </message>
    <message>
        <source>%1 refused the address or the password.</source>
        <translation>%1 a refusé l’adresse ou le mot de passe.</translation>
    </message>
    <message>
        <source>The name %1 is taken on %2: choose another.</source>
        <translation>Le nom %1 est déjà pris sur %2&#xa0;: choisissez-en un autre.</translation>
    </message>
    <message>
        <source>%1 does not let accounts be created from here. Create one on the server&apos;s web page, or choose another server.</source>
        <translation>%1 ne permet pas de créer de compte d’ici. Créez-en un sur la page web du serveur, ou choisissez un autre serveur.</translation>
    </message>
    <message>
        <source>The connection failed.</source>
        <translation>La connexion a échoué.</translation>
    </message>
    <message>
        <source>The connection failed: %1</source>
        <translation>La connexion a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>No password store can be reached on this desktop, so the password cannot be remembered. You can still play: type it each time.</source>
        <translation>Aucun trousseau de mots de passe n’est accessible sur ce bureau, le mot de passe ne peut donc pas être retenu. Vous pouvez quand même jouer&#xa0;: saisissez-le à chaque fois.</translation>
    </message>
    <message>
        <source>The desktop&apos;s password store refused to keep the password (it may be locked), so it is not remembered. You can still play: type it each time.</source>
        <translation>Le trousseau de mots de passe du bureau a refusé de conserver le mot de passe (il est peut-être verrouillé), il n’est donc pas retenu. Vous pouvez quand même jouer&#xa0;: saisissez-le à chaque fois.</translation>
    </message>
    <message>
        <source>Quorbel - Certificate</source>
        <translation>Quorbel - Certificat</translation>
    </message>
    <message>
        <source>This computer does not trust the certificate of %1.</source>
        <translation>Cet ordinateur ne reconnaît pas le certificat de %1 comme sûr.</translation>
    </message>
    <message>
        <source>Its SHA-256 fingerprint is:

%1

Trust this one certificate for %2 only if the server&apos;s owner gave you the same fingerprint.</source>
        <translation>Son empreinte SHA-256 est&#xa0;:

%1

Ne faites confiance à ce seul certificat pour %2 que si le responsable du serveur vous a donné la même empreinte.</translation>
    </message>
    <message>
        <source>&amp;Trust This Certificate</source>
        <translation>&amp;Faire confiance à ce certificat</translation>
    </message>
    <message>
        <source>&amp;Do Not Trust</source>
        <translation>&amp;Ne pas faire confiance</translation>
    </message>
    <message>
        <source>Quorbel - Account</source>
        <translation>Quorbel - Compte</translation>
    </message>
    <message>
        <source>Your account for games over the Internet</source>
        <translation>Votre compte pour jouer sur Internet</translation>
    </message>
    <message>
        <source>Quorbel plays over XMPP, the open messaging network: use an address you have, or create one on a server that lets you.</source>
        <translation>Quorbel joue par XMPP, le réseau de messagerie ouvert&#xa0;: utilisez une adresse que vous avez, ou créez-en une sur un serveur qui le permet.</translation>
    </message>
    <message>
        <source>name@server</source>
        <translation>nom@serveur</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>&amp;Remember the password</source>
        <translation>&amp;Retenir le mot de passe</translation>
    </message>
    <message>
        <source>&amp;Test Connection</source>
        <translation>&amp;Tester la connexion</translation>
    </message>
    <message>
        <source>&amp;Create Account</source>
        <translation>&amp;Créer un compte</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adresse&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>Mot de &amp;passe&#xa0;:</translation>
    </message>
    <message>
        <source>Type your address as name@server, for example ann@example.org.</source>
        <translation>Saisissez votre adresse sous la forme nom@serveur, par exemple ann@example.org.</translation>
    </message>
    <message>
        <source>Type the password.</source>
        <translation>Saisissez le mot de passe.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Connexion à %1…</translation>
    </message>
    <message>
        <source>Creating the account on %1…</source>
        <translation>Création du compte sur %1…</translation>
    </message>
    <message>
        <source>Keeping the password…</source>
        <translation>Enregistrement du mot de passe…</translation>
    </message>
</context>
<context>
    <name>quorbel::CommandLine</name>
    <message>
        <source>Quorbel cannot open its window: the display “%1” cannot be reached.</source>
        <translation>Quorbel ne peut pas ouvrir sa fenêtre&#xa0;: l’affichage «&#xa0;%1&#xa0;» est injoignable.</translation>
    </message>
    <message>
        <source>Usage: quorbel [OPTION]
A dice game for one to four players, people or the computer.

  -h, --help     show this help and end
      --version  show the version and end

Without an option the game opens its window. F1 in the game shows
the rules and the keys; the manual page quorbel(6) has them too.
</source>
        <translation>Utilisation&#xa0;: quorbel [OPTION]
Un jeu de dés pour un à quatre joueurs, des personnes ou l’ordinateur.

  -h, --help     afficher cette aide et terminer
      --version  afficher la version et terminer

Sans option, le jeu ouvre sa fenêtre. F1 dans le jeu montre les règles
et les touches&#xa0;; la page de manuel quorbel(6) les donne aussi.
</translation>
    </message>
    <message>
        <source>Quorbel needs a display to open its window, and none is set (neither DISPLAY nor WAYLAND_DISPLAY).</source>
        <translation>Quorbel a besoin d’un affichage pour ouvrir sa fenêtre, et aucun n’est défini (ni DISPLAY ni WAYLAND_DISPLAY).</translation>
    </message>
</context>
<context>
    <name>quorbel::HelpWindow</name>
    <message>
        <source>Quorbel - Help</source>
        <translation>Quorbel - Aide</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>quorbel::InvitationDialog</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two names of a list, e.g. &quot;Bo and Computer (Strong)&quot;.</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A name put before the rest of a list, e.g. &quot;Bo, Cy and Dee&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 invites you to a game of Quorbel</source>
        <translation>%1 vous invite à une partie de Quorbel</translation>
    </message>
    <message>
        <source>%1 invites you to a game of Quorbel with %2</source>
        <translation>%1 vous invite à une partie de Quorbel avec %2</translation>
    </message>
    <message>
        <source>Quorbel - Invitation</source>
        <translation>Quorbel - Invitation</translation>
    </message>
    <message>
        <source>This invitation is for another version of Quorbel.</source>
        <translation>Cette invitation est pour une autre version de Quorbel.</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Accepter</translation>
    </message>
    <message>
        <source>&amp;Decline</source>
        <translation>&amp;Refuser</translation>
    </message>
</context>
<context>
    <name>quorbel::ResultsTable</name>
    <message>
        <source>%1. %2</source>
        <extracomment>A row of the results: place, player, points, e.g. &quot;1. Ann: 251 points&quot;.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
</context>
<context>
    <name>quorbel::ResultsWindow</name>
    <message>
        <source>%1 wins with %2 points</source>
        <translation>%1 gagne avec %2 points</translation>
    </message>
    <message>
        <source>%1 and %2 share the win with %3 points</source>
        <translation>%1 et %2 se partagent la victoire avec %3 points</translation>
    </message>
    <message>
        <source>%1, %2 and %3 share the win with %4 points</source>
        <translation>%1, %2 et %3 se partagent la victoire avec %4 points</translation>
    </message>
    <message>
        <source>%1, %2, %3 and %4 share the win with %5 points</source>
        <translation>%1, %2, %3 et %4 se partagent la victoire avec %5 points</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4 and %5 share the win with %6 points</source>
        <translation>%1, %2, %3, %4 et %5 se partagent la victoire avec %6 points</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4, %5 and %6 share the win with %7 points</source>
        <translation>%1, %2, %3, %4, %5 et %6 se partagent la victoire avec %7 points</translation>
    </message>
    <message>
        <source>Quorbel - Results</source>
        <translation>Quorbel - Résultats</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;Analyse</translation>
    </message>
    <message>
        <source>The review of a player&apos;s game: every decision against the best play</source>
        <translation>L&apos;analyse de la partie d&apos;un joueur : chaque décision comparée au meilleur jeu</translation>
    </message>
</context>
<context>
    <name>quorbel::ReviewSummary</name>
    <message>
        <source>Expected at the start</source>
        <translation>Attendu au début</translation>
    </message>
    <message>
        <source>Luck of the dice</source>
        <translation>Chance aux dés</translation>
    </message>
    <message>
        <source>Points given away</source>
        <translation>Points perdus</translation>
    </message>
    <message>
        <source>Final score</source>
        <translation>Score final</translation>
    </message>
    <message>
        <source>Expected at the start %1, luck of the dice %2, points given away %3: final score %4.</source>
        <extracomment>The final score explained, read whole: &quot;Expected at the start 254.6, luck of the dice +11.5, points given away 9.1: final score 257.&quot;</extracomment>
        <translation>Attendu au début %1, chance aux dés %2, points perdus %3 : score final %4.</translation>
    </message>
</context>
<context>
    <name>quorbel::ReviewTable</name>
    <message>
        <source>Decisions</source>
        <translation>Décisions</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Dés</translation>
    </message>
    <message>
        <source>Choice</source>
        <translation>Choix</translation>
    </message>
    <message>
        <source>Best choice</source>
        <translation>Meilleur choix</translation>
    </message>
    <message>
        <source>Given away</source>
        <translation>Perdu</translation>
    </message>
</context>
<context>
    <name>quorbel::ReviewWindow</name>
    <message>
        <source>Review of %1&apos;s game</source>
        <extracomment>The review window&apos;s heading, e.g. &quot;Review of Ann&apos;s game&quot;.</extracomment>
        <translation>Analyse de la partie de %1</translation>
    </message>
    <message>
        <source>Quorbel - Review</source>
        <translation>Quorbel - Analyse</translation>
    </message>
    <message>
        <source>This game cannot be reviewed: its record is missing or damaged.</source>
        <translation>Cette partie ne peut pas être analysée : son enregistrement manque ou est endommagé.</translation>
    </message>
    <message>
        <source>The best play is still being worked out. The review appears here when it is ready.</source>
        <translation>Le meilleur jeu est encore en cours de calcul. L&apos;analyse apparaîtra ici dès qu&apos;elle sera prête.</translation>
    </message>
    <message>
        <source>Working out the best play</source>
        <translation>Calcul du meilleur jeu</translation>
    </message>
    <message>
        <source>&amp;Decisions</source>
        <translation>&amp;Décisions</translation>
    </message>
    <message>
        <source>Show &amp;Numbers</source>
        <translation>Afficher les &amp;nombres</translation>
    </message>
</context>
<context>
    <name>quorbel::SoundFault</name>
    <message>
        <source>Sound is not available: the sound module “%1” is missing.</source>
        <translation>Pas de son&#xa0;: le module de son «&#xa0;%1&#xa0;» est absent.</translation>
    </message>
    <message>
        <source>Sound is not available: the sound module “%1” cannot be loaded (%2).</source>
        <translation>Pas de son&#xa0;: le module de son «&#xa0;%1&#xa0;» ne peut pas être chargé (%2).</translation>
    </message>
    <message>
        <source>Sound is not available: the sound module “%1” belongs to another version of Quorbel.</source>
        <translation>Pas de son&#xa0;: le module de son «&#xa0;%1&#xa0;» appartient à une autre version de Quorbel.</translation>
    </message>
    <message>
        <source>Sound is not available: the sound module “%1” is damaged.</source>
        <translation>Pas de son&#xa0;: le module de son «&#xa0;%1&#xa0;» est endommagé.</translation>
    </message>
</context>
<context>
    <name>quorbel::StandingsList</name>
    <message>
        <source>%1, on turn</source>
        <translation>%1, c&apos;est son tour</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Classement</translation>
    </message>
</context>
<context>
    <name>quorbel::StatisticsWindow</name>
    <message>
        <source>%1%</source>
        <extracomment>A share in percent: &quot;12.5%&quot;.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>%1 (of all games)</source>
        <extracomment>The mean of the last 10 (or 100) games when the player has played fewer.</extracomment>
        <translation>%1 (de toutes les parties)</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Parties jouées</translation>
    </message>
    <message>
        <source>Mean score</source>
        <translation>Score moyen</translation>
    </message>
    <message>
        <source>Median score</source>
        <translation>Score médian</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>Meilleur score</translation>
    </message>
    <message>
        <source>Worst score</source>
        <translation>Pire score</translation>
    </message>
    <message>
        <source>Mean of the last 10</source>
        <translation>Moyenne des 10 dernières</translation>
    </message>
    <message>
        <source>Mean of the last 100</source>
        <translation>Moyenne des 100 dernières</translation>
    </message>
    <message>
        <source>Bonus reached</source>
        <translation>Bonus obtenu</translation>
    </message>
    <message>
        <source>Five of a kinds per game</source>
        <translation>Cinq identiques par partie</translation>
    </message>
    <message>
        <source>First game</source>
        <translation>Première partie</translation>
    </message>
    <message>
        <source>Latest game</source>
        <translation>Dernière partie</translation>
    </message>
    <message>
        <source>&amp;Scores</source>
        <translation>&amp;Scores</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>The score of every game, with the mean of the last 10</source>
        <translation>Le score de chaque partie, avec la moyenne des 10 dernières</translation>
    </message>
    <message>
        <source>%1 games; the latest scored %2 points; the mean of the last 10 is %3.</source>
        <translation>%1 parties ; la dernière a rapporté %2 points ; la moyenne des 10 dernières est de %3.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Sp&amp;read</source>
        <translation>&amp;Répartition</translation>
    </message>
    <message>
        <source>The best play&apos;s figures could not be read.</source>
        <translation>Les chiffres du jeu optimal n&apos;ont pas pu être lus.</translation>
    </message>
    <message>
        <source>Share of games (%)</source>
        <translation>Part des parties (%)</translation>
    </message>
    <message>
        <source>Your games</source>
        <translation>Vos parties</translation>
    </message>
    <message>
        <source>Best play</source>
        <translation>Jeu optimal</translation>
    </message>
    <message>
        <source>The spread of the scores in bins of 10 points, beside the best play&apos;s</source>
        <translation>La répartition des scores par tranches de 10 points, à côté de celle du jeu optimal</translation>
    </message>
    <message>
        <source>From %1 to %2 points.</source>
        <translation>De %1 à %2 points.</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <extracomment>A bin of scores: &quot;240–249&quot;.</extracomment>
        <translation>%1–%2</translation>
    </message>
    <message>
        <source>Ca&amp;tegories</source>
        <translation>&amp;Catégories</translation>
    </message>
    <message>
        <source>Mean points</source>
        <translation>Points moyens</translation>
    </message>
    <message>
        <source>Your mean</source>
        <translation>Votre moyenne</translation>
    </message>
    <message>
        <source>Each category&apos;s mean points, beside the best play&apos;s</source>
        <translation>Les points moyens de chaque catégorie, à côté de ceux du jeu optimal</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>&amp;Given away</source>
        <translation>&amp;Points cédés</translation>
    </message>
    <message>
        <source>Points given away</source>
        <translation>Points cédés</translation>
    </message>
    <message>
        <source>The points given away in each reviewed game</source>
        <translation>Les points cédés dans chaque partie analysée</translation>
    </message>
    <message>
        <source>None of these games has a record of the points given away.</source>
        <translation>Aucune de ces parties n&apos;a d&apos;enregistrement des points cédés.</translation>
    </message>
    <message>
        <source>Quorbel - Statistics</source>
        <translation>Quorbel - Statistiques</translation>
    </message>
    <message>
        <source>&amp;Player:</source>
        <translation>&amp;Joueur :</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>&amp;Exporter en CSV…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>No finished games yet</source>
        <translation>Aucune partie terminée pour l&apos;instant</translation>
    </message>
    <message>
        <source>Your history cannot be read, so there are no games to show.</source>
        <translation>Votre historique ne peut pas être lu : il n&apos;y a aucune partie à afficher.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A line of the statistics as a screen reader reads it: &quot;Mean score: 243.5&quot;.</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The history could not be exported to %1.</source>
        <translation>L&apos;historique n&apos;a pas pu être exporté vers %1.</translation>
    </message>
    <message>
        <source>Mean of 10</source>
        <translation>Moyenne sur 10</translation>
    </message>
    <message>
        <source>This game was played before games were recorded.</source>
        <translation>Cette partie a été jouée avant l’enregistrement des parties.</translation>
    </message>
    <message>
        <source>The record of this game is damaged: it cannot be reviewed.</source>
        <translation>Cette partie ne peut pas être analysée, car son enregistrement est endommagé.</translation>
    </message>
    <message>
        <source>Re&amp;view Game</source>
        <translation>&amp;Analyser la partie</translation>
    </message>
    <message>
        <source>Choose a game in the table to review it.</source>
        <translation>Choisissez une partie dans le tableau pour l’analyser.</translation>
    </message>
    <message>
        <source>Reading your history…</source>
        <translation>Lecture de votre historique…</translation>
    </message>
    <message>
        <source>1 game in the history cannot be read and is left out.</source>
        <translation>1 partie de l’historique ne peut pas être lue et est laissée de côté.</translation>
    </message>
    <message>
        <source>%1 games in the history cannot be read and are left out.</source>
        <translation>%1 parties de l’historique ne peuvent pas être lues et sont laissées de côté.</translation>
    </message>
    <message>
        <source>Your history cannot be read.</source>
        <translation>Votre historique ne peut pas être lu.</translation>
    </message>
    <message>
        <source>An abandoned game cannot be reviewed.</source>
        <translation>Une partie abandonnée ne peut pas être analysée.</translation>
    </message>
    <message>
        <source>%1 (abandoned)</source>
        <extracomment>The score so far of a game left before its end, in the table of every game.</extracomment>
        <translation>%1 (abandonnée)</translation>
    </message>
    <message>
        <source>Show &amp;abandoned games</source>
        <translation>Afficher les parties a&amp;bandonnées</translation>
    </message>
</context>
<context>
    <name>quorbel::TfrmAbout</name>
    <message>
        <source>Quorbel - About</source>
        <translation>À propos de Quorbel</translation>
    </message>
    <message>
        <source>Quorbel</source>
        <translation>Quorbel</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>quorbel::TfrmHighScores</name>
    <message>
        <source>Quorbel - High Scores</source>
        <translation>Quorbel - Meilleurs scores</translation>
    </message>
    <message>
        <source>The Top 10</source>
        <translation>Les 10 meilleurs</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Rejouer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>quorbel::TfrmNew</name>
    <message>
        <source>Quorbel - New Game</source>
        <translation>Quorbel - Nouvelle partie</translation>
    </message>
    <message>
        <source> Player </source>
        <translation> Joueur </translation>
    </message>
    <message>
        <source>Play Solo</source>
        <translation>Jouer seul</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Joueur 1</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>&amp;With Friends</source>
        <translation>&amp;Entre amis</translation>
    </message>
    <message>
        <source>Require a name for Player %1</source>
        <translation>Veuillez saisir un nom pour le joueur %1.</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Humain</translation>
    </message>
    <message>
        <source>Computer (Casual)</source>
        <translation>Ordinateur (facile)</translation>
    </message>
    <message>
        <source>Computer (Strong)</source>
        <translation>Ordinateur (fort)</translation>
    </message>
    <message>
        <source>Computer (Perfect)</source>
        <translation>Ordinateur (parfait)</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>Player %1 plays</source>
        <translation>Joueur %1 joué par</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <translation>Nom du joueur %1</translation>
    </message>
    <message>
        <source>Add Player</source>
        <translation>Ajouter un joueur</translation>
    </message>
    <message>
        <source>Remove Player</source>
        <translation>Retirer un joueur</translation>
    </message>
    <message>
        <source>THE FIVE DICE GAME</source>
        <translation>LE JEU DES CINQ DÉS</translation>
    </message>
    <message>
        <source>Friend</source>
        <translation>Ami (en ligne)</translation>
    </message>
    <message>
        <source>name@server</source>
        <translation>nom@serveur</translation>
    </message>
    <message>
        <source>Player %1 address</source>
        <translation>Adresse du joueur %1</translation>
    </message>
    <message>
        <source>&amp;Account...</source>
        <translation>&amp;Compte...</translation>
    </message>
    <message>
        <source>Type the address of Player %1 as name@server, for example bo@example.org.</source>
        <translation>Saisissez l’adresse du joueur %1 sous la forme nom@serveur, par exemple bo@example.org.</translation>
    </message>
</context>
<context>
    <name>quorbel::charts::Chart</name>
    <message>
        <source>The chart cannot be shown: %1</source>
        <translation>Le graphique ne peut pas être affiché : %1</translation>
    </message>
</context>
</TS>
