<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Coach</name>
    <message>
        <source>roll all five dice</source>
        <translation>alle fünf Würfel neu würfeln</translation>
    </message>
    <message>
        <source>hold %1</source>
        <translation>%1 halten</translation>
    </message>
    <message>
        <source>score 0 in %1</source>
        <translation>0 Punkte bei „%1“ eintragen</translation>
    </message>
    <message>
        <source>score %1 for %2</source>
        <translation>„%1“ mit %2 Punkten eintragen</translation>
    </message>
    <message>
        <source>five of a kind</source>
        <translation>Fünf Gleiche</translation>
    </message>
    <message>
        <source>Best: %1 (expected final score %2).</source>
        <translation>Am besten: %1 (erwartetes Endergebnis %2).</translation>
    </message>
    <message>
        <source>%1, as good</source>
        <translation>%1, ebenso gut</translation>
    </message>
    <message>
        <source>%1, %2 points less</source>
        <translation>%1, %2 Punkte weniger</translation>
    </message>
    <message>
        <source>Next: %1.</source>
        <translation>Danach: %1.</translation>
    </message>
    <message>
        <source>Best: %1; this keep cost %2 points</source>
        <translation>Am besten: %1; dieses Halten kostete %2 Punkte</translation>
    </message>
    <message>
        <source>Best: %1; this choice cost %2 points</source>
        <translation>Am besten: %1; diese Wahl kostete %2 Punkte</translation>
    </message>
    <message>
        <source>Roll the dice first.</source>
        <translation>Erst würfeln.</translation>
    </message>
    <message>
        <source>It is the computer&apos;s turn.</source>
        <translation>Der Computer ist am Zug.</translation>
    </message>
    <message>
        <source>The best play is still being worked out (%1%).</source>
        <translation>Der beste Zug wird noch berechnet (%1&#xa0;%).</translation>
    </message>
    <message>
        <source>Coach on</source>
        <translation>Trainer ein</translation>
    </message>
    <message>
        <source>Coach off</source>
        <translation>Trainer aus</translation>
    </message>
    <message>
        <source>; </source>
        <comment>between two options</comment>
        <translation>; </translation>
    </message>
    <message>
        <source>The best play worked out now cannot be kept for the next time: “%1” is not a file. It is worked out again at the next start.</source>
        <translation>Die jetzt berechneten besten Züge können nicht für das nächste Mal aufbewahrt werden: „%1“ ist keine Datei. Sie werden beim nächsten Start erneut berechnet.</translation>
    </message>
    <message>
        <source>The best play worked out now cannot be kept for the next time: “%1” cannot be written. It is worked out again at the next start.</source>
        <translation>Die jetzt berechneten besten Züge können nicht für das nächste Mal aufbewahrt werden: „%1“ kann nicht geschrieben werden. Sie werden beim nächsten Start erneut berechnet.</translation>
    </message>
    <message>
        <source>The best play that came with the game (“%1”) is missing.</source>
        <translation>Die mit dem Spiel gelieferte Berechnung der besten Züge („%1“) fehlt.</translation>
    </message>
    <message>
        <source>The best play that came with the game (“%1”) is not a file.</source>
        <translation>Die mit dem Spiel gelieferte Berechnung der besten Züge („%1“) ist keine Datei.</translation>
    </message>
    <message>
        <source>The best play that came with the game (“%1”) cannot be read.</source>
        <translation>Die mit dem Spiel gelieferte Berechnung der besten Züge („%1“) kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The best play that came with the game (“%1”) is damaged.</source>
        <translation>Die mit dem Spiel gelieferte Berechnung der besten Züge („%1“) ist beschädigt.</translation>
    </message>
    <message>
        <source>The best play that came with the game (“%1”) is from another version of Quorbel.</source>
        <translation>Die mit dem Spiel gelieferte Berechnung der besten Züge („%1“) stammt aus einer anderen Version von Quorbel.</translation>
    </message>
    <message>
        <source>It is being worked out anew, which takes a minute or so. Until then the computer players wait and the hint says how far it has got.</source>
        <translation>Sie wird neu berechnet, was etwa eine Minute dauert. Bis dahin warten die Computerspieler, und der Tipp sagt, wie weit die Berechnung ist.</translation>
    </message>
</context>
<context>
    <name>ComputerTurn</name>
    <message>
        <source>Preparing the computer player: %1 %</source>
        <translation>Der Computerspieler wird vorbereitet: %1 %</translation>
    </message>
    <message>
        <source>%1 gives up %2.</source>
        <translation>%1 streicht %2.</translation>
    </message>
    <message>
        <source>%1 rolls all five dice.</source>
        <translation>%1 würfelt mit allen fünf Würfeln.</translation>
    </message>
    <message>
        <source>%1 holds %2.</source>
        <translation>%1 hält %2.</translation>
    </message>
    <message>
        <source>%1 chooses %2 for 1 point.</source>
        <translation>%1 wählt %2 für 1 Punkt.</translation>
    </message>
    <message>
        <source>%1 chooses %2 for %3 points.</source>
        <translation>%1 wählt %2 für %3 Punkte.</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Ones</source>
        <translation>Einser</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Zweier</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Dreier</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Vierer</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Fünfer</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Sechser</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>Dreierpasch</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>Viererpasch</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>Small Straight</source>
        <translation>Kleine Straße</translation>
    </message>
    <message>
        <source>Large Straight</source>
        <translation>Große Straße</translation>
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
        <translation>Möchten Sie bei „Einser“ 0 Punkte eintragen?</translation>
    </message>
    <message>
        <source>Enter 0 for your Twos?</source>
        <translation>Möchten Sie bei „Zweier“ 0 Punkte eintragen?</translation>
    </message>
    <message>
        <source>Enter 0 for your Threes?</source>
        <translation>Möchten Sie bei „Dreier“ 0 Punkte eintragen?</translation>
    </message>
    <message>
        <source>Enter 0 for your Fours?</source>
        <translation>Möchten Sie bei „Vierer“ 0 Punkte eintragen?</translation>
    </message>
    <message>
        <source>Enter 0 for your Fives?</source>
        <translation>Möchten Sie bei „Fünfer“ 0 Punkte eintragen?</translation>
    </message>
    <message>
        <source>Enter 0 for your Sixes?</source>
        <translation>Möchten Sie bei „Sechser“ 0 Punkte eintragen?</translation>
    </message>
    <message>
        <source>Enter 0 for your Three of a Kind?</source>
        <translation>Möchten Sie bei „Dreierpasch“ 0 Punkte eintragen?</translation>
    </message>
    <message>
        <source>Enter 0 for your Four of a Kind?</source>
        <translation>Möchten Sie bei „Viererpasch“ 0 Punkte eintragen?</translation>
    </message>
    <message>
        <source>Enter 0 for your Full House?</source>
        <translation>Möchten Sie bei „Full House“ 0 Punkte eintragen?</translation>
    </message>
    <message>
        <source>Enter 0 for your Small Straight?</source>
        <translation>Möchten Sie bei „Kleine Straße“ 0 Punkte eintragen?</translation>
    </message>
    <message>
        <source>Enter 0 for your Large Straight?</source>
        <translation>Möchten Sie bei „Große Straße“ 0 Punkte eintragen?</translation>
    </message>
    <message>
        <source>Enter 0 for your Quorbel?</source>
        <translation>Möchten Sie bei „Quorbel“ 0 Punkte eintragen?</translation>
    </message>
    <message>
        <source>Enter 0 for your Chance?</source>
        <translation>Möchten Sie bei „Chance“ 0 Punkte eintragen?</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Halten</translation>
    </message>
    <message>
        <source>You still have more rolls.<byte value="xd"/><byte value="xd"/>Are you sure you want to finish your turn?</source>
        <translation>Sie haben noch Würfe übrig.<byte value="xd"/><byte value="xd"/>Möchten Sie Ihren Zug wirklich beenden?</translation>
    </message>
    <message>
        <source>Do you really want to quit the current game?</source>
        <translation>Möchten Sie das laufende Spiel wirklich beenden?</translation>
    </message>
    <message>
        <source>You have all you dice on hold.<byte value="xd"/><byte value="xd"/>Remove at least one hold and roll again.</source>
        <translation>Sie halten alle Würfel fest.<byte value="xd"/><byte value="xd"/>Lösen Sie mindestens einen Würfel und würfeln Sie erneut.</translation>
    </message>
    <message>
        <source>%1 Ready</source>
        <translation>Am Zug: %1</translation>
    </message>
    <message>
        <source>&apos;s Score </source>
        <translation> erzielt </translation>
    </message>
</context>
<context>
    <name>HistoryAccess</name>
    <message>
        <source>Your games will not be kept in your history.</source>
        <translation>Ihre Partien werden nicht in Ihrem Spielverlauf festgehalten.</translation>
    </message>
    <message>
        <source>Your history cannot be read.</source>
        <translation>Ihr Spielverlauf kann nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Player -</source>
        <translation>Spieler -</translation>
    </message>
    <message>
        <source>Roll 1</source>
        <translation>Wurf 1</translation>
    </message>
    <message>
        <source>Player 1 - </source>
        <translation>Spieler 1 - </translation>
    </message>
    <message>
        <source>Player 2 - </source>
        <translation>Spieler 2 - </translation>
    </message>
    <message>
        <source>Roll Dice</source>
        <translation>Würfeln</translation>
    </message>
    <message>
        <source>Roll 2</source>
        <translation>Wurf 2</translation>
    </message>
    <message>
        <source>Roll 3</source>
        <translation>Wurf 3</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Spielende</translation>
    </message>
    <message>
        <source>%1: open</source>
        <translation>%1: offen</translation>
    </message>
    <message>
        <source>%1: %2, preview</source>
        <translation>%1: %2, Vorschau</translation>
    </message>
    <message>
        <source>%1: %2, scored</source>
        <translation>%1: %2, eingetragen</translation>
    </message>
    <message>
        <source>Upper Section Total</source>
        <translation>Summe oberer Teil</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Upper Total</source>
        <translation>Gesamt oben</translation>
    </message>
    <message>
        <source>Lower Total</source>
        <translation>Gesamt unten</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>Endsumme</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Die %1: not rolled</source>
        <translation>Würfel %1: noch nicht gewürfelt</translation>
    </message>
    <message>
        <source>Die %1: rolling</source>
        <translation>Würfel %1: rollt</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>Würfel %1: %2</translation>
    </message>
    <message>
        <source>Die %1: %2, held</source>
        <translation>Würfel %1: %2, gehalten</translation>
    </message>
    <message>
        <source>Hold die %1</source>
        <translation>Würfel %1 halten</translation>
    </message>
    <message>
        <source>Release die %1</source>
        <translation>Würfel %1 lösen</translation>
    </message>
    <message>
        <source>Roll the dice</source>
        <translation>Würfeln</translation>
    </message>
    <message>
        <source>Roll the dice: rolling</source>
        <translation>Würfeln: Würfel rollen</translation>
    </message>
    <message>
        <source>Roll the dice: game over</source>
        <translation>Würfeln: Spiel zu Ende</translation>
    </message>
    <message>
        <source>Roll the dice: no rolls left</source>
        <translation>Würfeln: keine Würfe mehr</translation>
    </message>
    <message>
        <source>Roll the dice: unavailable</source>
        <translation>Würfeln: nicht möglich</translation>
    </message>
    <message>
        <source>Sound: on</source>
        <translation>Ton: an</translation>
    </message>
    <message>
        <source>Sound: off</source>
        <translation>Ton: aus</translation>
    </message>
    <message>
        <source>Player %1 - </source>
        <translation>Spieler %1 - </translation>
    </message>
</context>
<context>
    <name>PlayerWords</name>
    <message>
        <source>Casual</source>
        <translation>Locker</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Stark</translation>
    </message>
    <message>
        <source>Perfect</source>
        <translation>Perfekt</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A computer player&apos;s name and its strength, e.g. &quot;Computer (Strong)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: 1 point</source>
        <translation>%1: 1 Punkt</translation>
    </message>
    <message>
        <source>%1: %2 points</source>
        <translation>%1: %2 Punkte</translation>
    </message>
</context>
<context>
    <name>ReviewChart</name>
    <message>
        <source>Turn</source>
        <translation>Zug</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Expected final score</source>
        <translation>Erwartete Endpunktzahl</translation>
    </message>
    <message>
        <source>Final score</source>
        <translation>Endpunktzahl</translation>
    </message>
    <message>
        <source>Expected final score through the game</source>
        <translation>Erwartete Endpunktzahl im Lauf des Spiels</translation>
    </message>
    <message>
        <source>Start: %1</source>
        <translation>Beginn: %1</translation>
    </message>
    <message>
        <source>Turn %1, after the %2 roll: %3</source>
        <extracomment>A point of the chart: &quot;Turn 1, after the 1st roll: 251.3&quot;.</extracomment>
        <translation>Zug %1, nach dem %2 Wurf: %3</translation>
    </message>
    <message>
        <source>Turn %1, after %2: %3</source>
        <extracomment>A point of the chart: &quot;Turn 1, after hold 3 3: 251.3&quot;.</extracomment>
        <translation>Zug %1, nach „%2“: %3</translation>
    </message>
    <message>
        <source>Final score: %1</source>
        <translation>Endpunktzahl: %1</translation>
    </message>
    <message>
        <source>Costly choice</source>
        <translation>Teure Wahl</translation>
    </message>
</context>
<context>
    <name>ReviewTexts</name>
    <message>
        <source>1st</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2.</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3.</translation>
    </message>
    <message>
        <source>roll all dice</source>
        <extracomment>A choice: roll again with no die held.</extracomment>
        <translation>alle Würfel werfen</translation>
    </message>
    <message>
        <source>hold %1</source>
        <extracomment>A choice: hold these dice and roll the others, e.g. &quot;hold 5 5 5&quot;.</extracomment>
        <translation>%1 halten</translation>
    </message>
    <message>
        <source>score %1 %2</source>
        <extracomment>A choice: end the turn in this box for these points, e.g. &quot;score Threes 9&quot;.</extracomment>
        <translation>%1 mit %2 eintragen</translation>
    </message>
    <message>
        <source>five of a kind</source>
        <extracomment>Five equal dice, scored at once: no choice.</extracomment>
        <translation>fünf Gleiche</translation>
    </message>
    <message>
        <source>&lt; %1</source>
        <extracomment>Points given away that round to nothing, e.g. &quot;&lt; 0.1&quot;.</extracomment>
        <translation>&lt; %1</translation>
    </message>
    <message>
        <source>Turn %1, %2 roll, %3</source>
        <extracomment>A decision&apos;s place: turn, roll and dice, e.g. &quot;Turn 3, 2nd roll, 1 3 5 5 5&quot;.</extracomment>
        <translation>Zug %1, %2 Wurf, %3</translation>
    </message>
    <message>
        <source>%1: %2, the best choice</source>
        <extracomment>A decision read whole, when it was the best: &quot;Turn 3, 2nd roll, 1 3 5 5 5: hold 5 5 5, the best choice&quot;.</extracomment>
        <translation>%1: %2, die beste Wahl</translation>
    </message>
    <message>
        <source>%1: %2, best %3, %4 points given away</source>
        <extracomment>A decision read whole, when it cost points: &quot;...: hold 5 5, best hold 5 5 5, 2.4 points given away&quot;.</extracomment>
        <translation>%1: %2, am besten %3, %4 Punkte verschenkt</translation>
    </message>
</context>
<context>
    <name>StoreAccess</name>
    <message>
        <source>Your score could not be saved.</source>
        <translation>Ihre Punktzahl konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Your name and scores will not be saved.</source>
        <translation>Ihr Name und Ihre Punktzahlen werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The folder “%1” cannot be created: %2.</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>The file “%1” cannot be created: %2.</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>The file “%1” cannot be opened: %2.</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>The file “%1” is read-only.</source>
        <translation>Die Datei „%1“ ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The folder “%1” is read-only.</source>
        <translation>Der Ordner „%1“ ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The file “%1” cannot be written.</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Error Creating Registry Value:<byte value="xd"/>Quorbel</source>
        <translation>Fehler beim Anlegen des Registry-Werts:<byte value="xd"/>Quorbel</translation>
    </message>
    <message>
        <source>Error Creating Registry Value:<byte value="xd"/>Quorbel - Current User</source>
        <translation>Fehler beim Anlegen des Registry-Werts:<byte value="xd"/>Quorbel - Current User</translation>
    </message>
    <message>
        <source>Error Creating Registry Value:<byte value="xd"/>Quorbel - High Scores</source>
        <translation>Fehler beim Anlegen des Registry-Werts:<byte value="xd"/>Quorbel - High Scores</translation>
    </message>
    <message>
        <source>Error Opening Registry Value:<byte value="xd"/>Quorbel - Current User</source>
        <translation>Fehler beim Öffnen des Registry-Werts:<byte value="xd"/>Quorbel - Current User</translation>
    </message>
    <message>
        <source>Error Opening Registry Value:<byte value="xd"/>Quorbel - HighScores</source>
        <translation>Fehler beim Öffnen des Registry-Werts:<byte value="xd"/>Quorbel - HighScores</translation>
    </message>
    <message>
        <source>“%1” is a folder, not a file.</source>
        <translation>„%1“ ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>The file “%1” is damaged. The game leaves it as it is; to start afresh, quit the game and move the file away.</source>
        <translation>Die Datei „%1“ ist beschädigt. Das Spiel lässt sie unverändert; um neu anzufangen, beenden Sie das Spiel und verschieben Sie die Datei an einen anderen Ort.</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Sound On/Off (S)</source>
        <translation>Ton ein/aus (S)</translation>
    </message>
    <message>
        <source>Quorbel</source>
        <translation>Quorbel</translation>
    </message>
    <message>
        <source>Upper Section</source>
        <translation>Oberer Teil</translation>
    </message>
    <message>
        <source>Count and add only ones</source>
        <translation>Nur Einser zählen</translation>
    </message>
    <message>
        <source>Count and add only twos</source>
        <translation>Nur Zweier zählen</translation>
    </message>
    <message>
        <source>Count and add only threes</source>
        <translation>Nur Dreier zählen</translation>
    </message>
    <message>
        <source>Count and add only fours</source>
        <translation>Nur Vierer zählen</translation>
    </message>
    <message>
        <source>Count and add only fives</source>
        <translation>Nur Fünfer zählen</translation>
    </message>
    <message>
        <source>Count and add only sixes</source>
        <translation>Nur Sechser zählen</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>If total score is 63 or higher</source>
        <translation>Bei 63 oder mehr Punkten</translation>
    </message>
    <message>
        <source>Upper Total</source>
        <translation>Gesamt oben</translation>
    </message>
    <message>
        <source>Lower Section</source>
        <translation>Unterer Teil</translation>
    </message>
    <message>
        <source>Lower Total</source>
        <translation>Gesamt unten</translation>
    </message>
    <message>
        <source>Grand Total </source>
        <translation>Endsumme </translation>
    </message>
    <message>
        <source>Clear All Holds</source>
        <translation>Alle lösen</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Quorbel</translation>
    </message>
    <message>
        <source>Roll the dice (R)</source>
        <translation>Würfeln (R)</translation>
    </message>
    <message>
        <source>Hold or release die %1 (%1)</source>
        <translation>Würfel %1 halten oder lösen (%1)</translation>
    </message>
    <message>
        <source>Clear All Holds (C)</source>
        <translation>Alle Würfel lösen (C)</translation>
    </message>
    <message>
        <source>Start New Game (N)</source>
        <translation>Neues Spiel beginnen (N)</translation>
    </message>
    <message>
        <source>View High Scores (H)</source>
        <translation>Bestenliste anzeigen (H)</translation>
    </message>
    <message>
        <source>About (A)</source>
        <translation>Über Quorbel (A)</translation>
    </message>
    <message>
        <source>The picture “%1” cannot be read.</source>
        <translation>Das Bild „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The picture “%1” is missing.</source>
        <translation>Das Bild „%1“ fehlt.</translation>
    </message>
    <message>
        <source>The picture “%1” is damaged.</source>
        <translation>Das Bild „%1“ ist beschädigt.</translation>
    </message>
    <message>
        <source>The picture “%1” is too large.</source>
        <translation>Das Bild „%1“ ist zu groß.</translation>
    </message>
    <message>
        <source>The game goes on without it.</source>
        <translation>Das Spiel geht ohne dieses Bild weiter.</translation>
    </message>
    <message>
        <source>Pace: Normal</source>
        <translation>Tempo: Normal</translation>
    </message>
    <message>
        <source>Pace: Fast</source>
        <translation>Tempo: Schnell</translation>
    </message>
    <message>
        <source>The computer&apos;s pace (P); F finishes its turn</source>
        <translation>Tempo des Computers (P); F beendet seinen Zug</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <translation>%1 ist am Zug</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Trainer</translation>
    </message>
    <message>
        <source>Review Last Game</source>
        <translation>Letztes Spiel auswerten</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>No game has ended yet.</source>
        <translation>Noch ist kein Spiel zu Ende.</translation>
    </message>
    <message>
        <source>Hint (I)</source>
        <translation>Tipp (I)</translation>
    </message>
    <message>
        <source>Coach On/Off (O)</source>
        <translation>Trainer ein/aus (O)</translation>
    </message>
    <message>
        <source>Review Last Game (V)</source>
        <translation>Letztes Spiel auswerten (V)</translation>
    </message>
    <message>
        <source>Statistics (T)</source>
        <translation>Statistik (T)</translation>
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
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
</context>
<context>
    <name>quorbel::ResultsWindow</name>
    <message>
        <source>%1 wins with %2 points</source>
        <translation>%1 gewinnt mit %2 Punkten</translation>
    </message>
    <message>
        <source>%1 and %2 share the win with %3 points</source>
        <translation>%1 und %2 teilen sich den Sieg mit %3 Punkten</translation>
    </message>
    <message>
        <source>%1, %2 and %3 share the win with %4 points</source>
        <translation>%1, %2 und %3 teilen sich den Sieg mit %4 Punkten</translation>
    </message>
    <message>
        <source>%1, %2, %3 and %4 share the win with %5 points</source>
        <translation>%1, %2, %3 und %4 teilen sich den Sieg mit %5 Punkten</translation>
    </message>
    <message>
        <source>Quorbel - Results</source>
        <translation>Quorbel - Ergebnis</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;Rückblick</translation>
    </message>
    <message>
        <source>The review of a player&apos;s game: every decision against the best play</source>
        <translation>Der Rückblick auf das Spiel eines Spielers: jede Entscheidung im Vergleich mit dem besten Spiel</translation>
    </message>
</context>
<context>
    <name>quorbel::ReviewSummary</name>
    <message>
        <source>Expected at the start</source>
        <translation>Erwartet zu Beginn</translation>
    </message>
    <message>
        <source>Luck of the dice</source>
        <translation>Glück mit den Würfeln</translation>
    </message>
    <message>
        <source>Points given away</source>
        <translation>Verschenkte Punkte</translation>
    </message>
    <message>
        <source>Final score</source>
        <translation>Endpunktzahl</translation>
    </message>
    <message>
        <source>Expected at the start %1, luck of the dice %2, points given away %3: final score %4.</source>
        <extracomment>The final score explained, read whole: &quot;Expected at the start 254.6, luck of the dice +11.5, points given away 9.1: final score 257.&quot;</extracomment>
        <translation>Erwartet zu Beginn %1, Glück mit den Würfeln %2, verschenkte Punkte %3: Endpunktzahl %4.</translation>
    </message>
</context>
<context>
    <name>quorbel::ReviewTable</name>
    <message>
        <source>Decisions</source>
        <translation>Entscheidungen</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Zug</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Wurf</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>Choice</source>
        <translation>Wahl</translation>
    </message>
    <message>
        <source>Best choice</source>
        <translation>Beste Wahl</translation>
    </message>
    <message>
        <source>Given away</source>
        <translation>Verschenkt</translation>
    </message>
</context>
<context>
    <name>quorbel::ReviewWindow</name>
    <message>
        <source>Review of %1&apos;s game</source>
        <extracomment>The review window&apos;s heading, e.g. &quot;Review of Ann&apos;s game&quot;.</extracomment>
        <translation>Rückblick auf das Spiel von %1</translation>
    </message>
    <message>
        <source>Quorbel - Review</source>
        <translation>Quorbel - Rückblick</translation>
    </message>
    <message>
        <source>This game cannot be reviewed: its record is missing or damaged.</source>
        <translation>Für dieses Spiel ist kein Rückblick möglich: seine Aufzeichnung fehlt oder ist beschädigt.</translation>
    </message>
    <message>
        <source>The best play is still being worked out. The review appears here when it is ready.</source>
        <translation>Das beste Spiel wird noch berechnet. Der Rückblick erscheint hier, sobald er fertig ist.</translation>
    </message>
    <message>
        <source>Working out the best play</source>
        <translation>Das beste Spiel wird berechnet</translation>
    </message>
    <message>
        <source>&amp;Decisions</source>
        <translation>&amp;Entscheidungen</translation>
    </message>
    <message>
        <source>Show &amp;Numbers</source>
        <translation>&amp;Zahlen zeigen</translation>
    </message>
</context>
<context>
    <name>quorbel::StandingsList</name>
    <message>
        <source>%1, on turn</source>
        <translation>%1, am Zug</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Spielstand</translation>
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
        <translation>%1 (aller Partien)</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Gespielte Partien</translation>
    </message>
    <message>
        <source>Mean score</source>
        <translation>Mittlere Punktzahl</translation>
    </message>
    <message>
        <source>Median score</source>
        <translation>Median der Punktzahl</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>Beste Punktzahl</translation>
    </message>
    <message>
        <source>Worst score</source>
        <translation>Schlechteste Punktzahl</translation>
    </message>
    <message>
        <source>Mean of the last 10</source>
        <translation>Mittel der letzten 10</translation>
    </message>
    <message>
        <source>Mean of the last 100</source>
        <translation>Mittel der letzten 100</translation>
    </message>
    <message>
        <source>Bonus reached</source>
        <translation>Bonus erreicht</translation>
    </message>
    <message>
        <source>Five of a kinds per game</source>
        <translation>Fünferpasch je Partie</translation>
    </message>
    <message>
        <source>First game</source>
        <translation>Erste Partie</translation>
    </message>
    <message>
        <source>Latest game</source>
        <translation>Letzte Partie</translation>
    </message>
    <message>
        <source>&amp;Scores</source>
        <translation>&amp;Punkte</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>The score of every game, with the mean of the last 10</source>
        <translation>Die Punktzahl jeder Partie, mit dem Mittel der letzten 10</translation>
    </message>
    <message>
        <source>%1 games; the latest scored %2 points; the mean of the last 10 is %3.</source>
        <translation>%1 Partien; die letzte brachte %2 Punkte; das Mittel der letzten 10 ist %3.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Sp&amp;read</source>
        <translation>&amp;Verteilung</translation>
    </message>
    <message>
        <source>The best play&apos;s figures could not be read.</source>
        <translation>Die Zahlen des besten Spiels konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Share of games (%)</source>
        <translation>Anteil der Partien (%)</translation>
    </message>
    <message>
        <source>Your games</source>
        <translation>Ihre Partien</translation>
    </message>
    <message>
        <source>Best play</source>
        <translation>Bestes Spiel</translation>
    </message>
    <message>
        <source>The spread of the scores in bins of 10 points, beside the best play&apos;s</source>
        <translation>Die Verteilung der Punktzahlen in Stufen von 10 Punkten, neben der des besten Spiels</translation>
    </message>
    <message>
        <source>From %1 to %2 points.</source>
        <translation>Von %1 bis %2 Punkten.</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <extracomment>A bin of scores: &quot;240–249&quot;.</extracomment>
        <translation>%1–%2</translation>
    </message>
    <message>
        <source>Ca&amp;tegories</source>
        <translation>&amp;Kategorien</translation>
    </message>
    <message>
        <source>Mean points</source>
        <translation>Mittlere Punkte</translation>
    </message>
    <message>
        <source>Your mean</source>
        <translation>Ihr Mittel</translation>
    </message>
    <message>
        <source>Each category&apos;s mean points, beside the best play&apos;s</source>
        <translation>Die mittleren Punkte jeder Kategorie, neben denen des besten Spiels</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>&amp;Given away</source>
        <translation>Verschenk&amp;t</translation>
    </message>
    <message>
        <source>Points given away</source>
        <translation>Verschenkte Punkte</translation>
    </message>
    <message>
        <source>The points given away in each reviewed game</source>
        <translation>Die verschenkten Punkte jeder ausgewerteten Partie</translation>
    </message>
    <message>
        <source>None of these games has a record of the points given away.</source>
        <translation>Für keine dieser Partien sind die verschenkten Punkte aufgezeichnet.</translation>
    </message>
    <message>
        <source>Quorbel - Statistics</source>
        <translation>Quorbel - Statistik</translation>
    </message>
    <message>
        <source>&amp;Player:</source>
        <translation>Spie&amp;ler:</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>CSV &amp;exportieren…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>No finished games yet</source>
        <translation>Noch keine beendeten Partien</translation>
    </message>
    <message>
        <source>Your history cannot be read, so there are no games to show.</source>
        <translation>Ihr Spielverlauf kann nicht gelesen werden, daher gibt es keine Partien zu zeigen.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A line of the statistics as a screen reader reads it: &quot;Mean score: 243.5&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The history could not be exported to %1.</source>
        <translation>Der Spielverlauf konnte nicht nach %1 exportiert werden.</translation>
    </message>
    <message>
        <source>Mean of 10</source>
        <translation>Mittel aus 10</translation>
    </message>
    <message>
        <source>This game was played before games were recorded.</source>
        <translation>Diese Partie wurde gespielt, bevor Partien aufgezeichnet wurden.</translation>
    </message>
    <message>
        <source>The record of this game is damaged: it cannot be reviewed.</source>
        <translation>Die Aufzeichnung dieser Partie ist beschädigt, daher kann sie nicht ausgewertet werden.</translation>
    </message>
    <message>
        <source>Re&amp;view Game</source>
        <translation>Partie &amp;auswerten</translation>
    </message>
    <message>
        <source>Choose a game in the table to review it.</source>
        <translation>Wählen Sie eine Partie in der Tabelle, um sie auszuwerten.</translation>
    </message>
</context>
<context>
    <name>quorbel::TfrmAbout</name>
    <message>
        <source>Quorbel - About</source>
        <translation>Über Quorbel</translation>
    </message>
    <message>
        <source>Quorbel</source>
        <translation>Quorbel</translation>
    </message>
    <message>
        <source>Version: 0.2</source>
        <translation>Version: 0.2</translation>
    </message>
</context>
<context>
    <name>quorbel::TfrmHighScores</name>
    <message>
        <source>Quorbel - High Scores</source>
        <translation>Quorbel - Bestenliste</translation>
    </message>
    <message>
        <source>The Top 10</source>
        <translation>Die besten 10</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
</context>
<context>
    <name>quorbel::TfrmNew</name>
    <message>
        <source>Quorbel - New Game</source>
        <translation>Quorbel - Neues Spiel</translation>
    </message>
    <message>
        <source> Player </source>
        <translation> Spieler </translation>
    </message>
    <message>
        <source>Play Solo</source>
        <translation>Allein</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Version: 0.2</source>
        <translation>Version: 0.2</translation>
    </message>
    <message>
        <source>With Friends</source>
        <translation>Mit Freunden</translation>
    </message>
    <message>
        <source>Require a name for Player %1</source>
        <translation>Bitte geben Sie einen Namen für Spieler %1 ein.</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Mensch</translation>
    </message>
    <message>
        <source>Computer (Casual)</source>
        <translation>Computer (locker)</translation>
    </message>
    <message>
        <source>Computer (Strong)</source>
        <translation>Computer (stark)</translation>
    </message>
    <message>
        <source>Computer (Perfect)</source>
        <translation>Computer (perfekt)</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>Player %1 plays</source>
        <translation>Spieler %1 gespielt von</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <translation>Name von Spieler %1</translation>
    </message>
    <message>
        <source>Add Player</source>
        <translation>Spieler hinzufügen</translation>
    </message>
    <message>
        <source>Remove Player</source>
        <translation>Spieler entfernen</translation>
    </message>
</context>
<context>
    <name>quorbel::charts::Chart</name>
    <message>
        <source>The chart cannot be shown: %1</source>
        <translation>Das Diagramm kann nicht angezeigt werden: %1</translation>
    </message>
</context>
</TS>
