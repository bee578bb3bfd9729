<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
    <name>HistoryAccess</name>
    <message>
        <source>Your games will not be kept in your history.</source>
        <translation>Vos parties ne seront pas conservées dans votre historique.</translation>
    </message>
    <message>
        <source>Your history cannot be read.</source>
        <translation>Votre historique ne peut pas être lu.</translation>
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
    <name>PlayerWords</name>
    <message>
        <source>Casual</source>
        <translation>Détendu</translation>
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
        <source>Version: 0.2</source>
        <translation>Version 0.2</translation>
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
        <source>Version: 0.2</source>
        <translation>Version 0.2</translation>
    </message>
    <message>
        <source>With Friends</source>
        <translation>Entre amis</translation>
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
</context>
<context>
    <name>quorbel::charts::Chart</name>
    <message>
        <source>The chart cannot be shown: %1</source>
        <translation>Le graphique ne peut pas être affiché : %1</translation>
    </message>
</context>
</TS>
