<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AwayBar</name>
    <message>
        <source>Let the computer play</source>
        <translation>Computer spielen lassen</translation>
    </message>
    <message>
        <source>Let the computer play the seats of those away (L)</source>
        <translation>Den Computer für die Abwesenden spielen lassen (L)</translation>
    </message>
    <message>
        <source>End the game</source>
        <translation>Spiel beenden</translation>
    </message>
    <message>
        <source>End the game for everyone with the scores so far (E)</source>
        <translation>Das Spiel für alle mit dem bisherigen Stand beenden (E)</translation>
    </message>
    <message>
        <source>%1 is away.</source>
        <translation>%1 ist abwesend.</translation>
    </message>
    <message>
        <source>Let the computer play (L) or end the game (E).</source>
        <translation>Computer spielen lassen (L) oder Spiel beenden (E).</translation>
    </message>
    <message>
        <source>End the game (E).</source>
        <translation>Spiel beenden (E).</translation>
    </message>
    <message>
        <source>The connection to the server is lost. Quorbel is connecting again.</source>
        <translation>Die Verbindung zum Server ist unterbrochen. Quorbel verbindet sich erneut.</translation>
    </message>
</context>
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
    <message>
        <source>It is %1&apos;s turn.</source>
        <translation>%1 ist am Zug.</translation>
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
    <message>
        <source>%1 rolls five of a kind: %2 points in Quorbel.</source>
        <translation>%1 würfelt fünf Gleiche: %2 Punkte für Quorbel.</translation>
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
    <name>HelpText</name>
    <message>
        <source>The game</source>
        <translation>Das Spiel</translation>
    </message>
    <message>
        <source>A game is thirteen turns. In each turn roll the five dice up to three times by clicking the roll picture. Between rolls click a die (or its Hold button) to keep it out of the next roll; Clear All Holds releases them all.</source>
        <translation>Ein Spiel hat dreizehn Züge. In jedem Zug würfeln Sie die fünf Würfel bis zu dreimal, indem Sie das Würfelbild anklicken. Zwischen den Würfen halten Sie einen Würfel mit einem Klick auf ihn (oder auf seine Schaltfläche „Halten“) aus dem nächsten Wurf heraus; „Alle lösen“ gibt alle wieder frei.</translation>
    </message>
    <message>
        <source>After every roll the empty boxes of the scorecard show in aqua what each category would score. Click a box to score it: the points turn black and the turn ends. Every box is filled once; the highest total wins.</source>
        <translation>Nach jedem Wurf zeigen die leeren Felder des Spielblocks in Türkis, was jede Kategorie zählen würde. Ein Klick auf ein Feld trägt die Punkte ein: Sie werden schwarz, und der Zug endet. Jedes Feld wird einmal gefüllt; die höchste Summe gewinnt.</translation>
    </message>
    <message>
        <source>The boxes</source>
        <translation>Die Felder</translation>
    </message>
    <message>
        <source>the dice showing 1, added</source>
        <translation>die Würfel mit einer 1, zusammengezählt</translation>
    </message>
    <message>
        <source>the dice showing 2, added</source>
        <translation>die Würfel mit einer 2, zusammengezählt</translation>
    </message>
    <message>
        <source>the dice showing 3, added</source>
        <translation>die Würfel mit einer 3, zusammengezählt</translation>
    </message>
    <message>
        <source>the dice showing 4, added</source>
        <translation>die Würfel mit einer 4, zusammengezählt</translation>
    </message>
    <message>
        <source>the dice showing 5, added</source>
        <translation>die Würfel mit einer 5, zusammengezählt</translation>
    </message>
    <message>
        <source>the dice showing 6, added</source>
        <translation>die Würfel mit einer 6, zusammengezählt</translation>
    </message>
    <message>
        <source>at least three dice alike: the sum of all five</source>
        <translation>mindestens drei gleiche Würfel: die Summe aller fünf</translation>
    </message>
    <message>
        <source>at least four dice alike: the sum of all five</source>
        <translation>mindestens vier gleiche Würfel: die Summe aller fünf</translation>
    </message>
    <message>
        <source>three dice alike and the other two alike</source>
        <translation>drei gleiche Würfel und die anderen zwei gleich</translation>
    </message>
    <message>
        <source>four faces in a row: 1-2-3-4, 2-3-4-5 or 3-4-5-6</source>
        <translation>vier Augenzahlen in Folge: 1-2-3-4, 2-3-4-5 oder 3-4-5-6</translation>
    </message>
    <message>
        <source>five faces in a row: 1-2-3-4-5 or 2-3-4-5-6</source>
        <translation>fünf Augenzahlen in Folge: 1-2-3-4-5 oder 2-3-4-5-6</translation>
    </message>
    <message>
        <source>five of a kind, scored at once (see below)</source>
        <translation>fünf gleiche Würfel, sofort gewertet (siehe unten)</translation>
    </message>
    <message>
        <source>any dice: the sum of all five</source>
        <translation>beliebige Würfel: die Summe aller fünf</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Zählt</translation>
    </message>
    <message>
        <source>Example roll</source>
        <translation>Beispielwurf</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>A roll that does not fit a box scores 0 there: a click on a box that shows nothing asks whether to enter 0 for it.</source>
        <translation>Ein Wurf, der nicht zu einem Feld passt, zählt dort 0: Ein Klick auf ein Feld, das nichts anzeigt, fragt, ob Sie dort 0 eintragen möchten.</translation>
    </message>
    <message>
        <source>Upper bonus: when Ones to Sixes add up to %1 or more, they earn a bonus of %2 points.</source>
        <translation>Bonus oben: Ergeben Einser bis Sechser zusammen %1 oder mehr, gibt es einen Bonus von %2 Punkten.</translation>
    </message>
    <message>
        <source>The Quorbel box</source>
        <translation>Das Quorbel-Feld</translation>
    </message>
    <message>
        <source>Five of a kind is celebrated and scored in the Quorbel box at once, after whichever roll of the turn shows it, and the turn ends: %1 points the first time, and %2 more for each further five of a kind. A further five of a kind uses one of your thirteen turns, so one box fewer is filled; a box left empty at the end counts 0.</source>
        <translation>Fünf gleiche Würfel werden gefeiert und sofort im Quorbel-Feld gewertet, nach welchem Wurf des Zuges sie auch fallen, und der Zug endet: %1 Punkte beim ersten Mal und %2 mehr für jedes weitere Mal. Ein weiteres Quorbel verbraucht einen Ihrer dreizehn Züge, sodass ein Feld weniger gefüllt wird; ein am Ende leeres Feld zählt 0.</translation>
    </message>
    <message>
        <source>You may give the Quorbel box up: click it while it is empty and answer Yes to “Enter 0 for your Quorbel?”. From then on five of a kind is not celebrated; it scores like any other roll, for example as Four of a Kind, Full House or Chance.</source>
        <translation>Sie können das Quorbel-Feld aufgeben: Klicken Sie es an, solange es leer ist, und antworten Sie mit Ja auf die Frage, ob Sie bei „Quorbel“ 0 Punkte eintragen möchten. Danach werden fünf gleiche Würfel nicht mehr gefeiert; sie zählen wie jeder andere Wurf, zum Beispiel als Viererpasch, Full House oder Chance.</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Rückfragen</translation>
    </message>
    <message>
        <source>A click on a box before the third roll asks whether you want to finish your turn early; %1 take a score they show at once, after any roll.</source>
        <translation>Ein Klick auf ein Feld vor dem dritten Wurf fragt, ob Sie Ihren Zug vorzeitig beenden möchten; %1 nehmen eine angezeigte Punktzahl nach jedem Wurf sofort an.</translation>
    </message>
    <message>
        <source>With friends, the players take turns in seat order, thirteen each; the computer plays its turns on the same dice.</source>
        <translation>Mit Freunden spielen die Spieler reihum in der Reihenfolge ihrer Plätze, jeder dreizehn Züge; der Computer spielt seine Züge mit denselben Würfeln.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>roll the dice</source>
        <translation>würfeln</translation>
    </message>
    <message>
        <source>1 to 5</source>
        <translation>1 bis 5</translation>
    </message>
    <message>
        <source>hold or release die 1 to 5</source>
        <translation>Würfel 1 bis 5 halten oder lösen</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Clear All Holds</source>
        <translation>Alle lösen</translation>
    </message>
    <message>
        <source>Down, Up (or Tab, Shift+Tab)</source>
        <translation>Ab, Auf (oder Tab, Umschalt+Tab)</translation>
    </message>
    <message>
        <source>move over the scorecard&apos;s boxes; from outside it, Down goes to the first open box and Up to the last</source>
        <translation>über die Felder des Spielblocks gehen; von außerhalb geht Ab zum ersten offenen Feld und Auf zum letzten</translation>
    </message>
    <message>
        <source>Enter or Space</source>
        <translation>Eingabe oder Leertaste</translation>
    </message>
    <message>
        <source>choose the box with the focus (as a click on it)</source>
        <translation>das Feld mit dem Fokus wählen (wie ein Klick darauf)</translation>
    </message>
    <message>
        <source>N, H, S, A</source>
        <translation>N, H, S, A</translation>
    </message>
    <message>
        <source>New Game, View High Scores, Sound On/Off, About</source>
        <translation>Neues Spiel, Bestenliste anzeigen, Ton ein/aus, Über Quorbel</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>a hint: the best move for the dice on the table</source>
        <translation>ein Tipp: der beste Zug für die Würfel auf dem Tisch</translation>
    </message>
    <message>
        <source>O</source>
        <translation>O</translation>
    </message>
    <message>
        <source>the coach on or off</source>
        <translation>den Trainer ein- oder ausschalten</translation>
    </message>
    <message>
        <source>V, T</source>
        <translation>V, T</translation>
    </message>
    <message>
        <source>the review of the last game of the run, the statistics</source>
        <translation>die Auswertung des letzten Spiels dieser Sitzung, die Statistik</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>finish the computer&apos;s turn at once</source>
        <translation>den Zug des Computers sofort beenden</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>the computer&apos;s pace: Normal or Fast</source>
        <translation>das Tempo des Computers: Normal oder Schnell</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>diese Hilfe</translation>
    </message>
    <message>
        <source>Enter, Escape, Y, N</source>
        <translation>Eingabe, Esc, J, N</translation>
    </message>
    <message>
        <source>answer a question Yes, No, Yes, No</source>
        <translation>eine Frage mit Ja, Nein, Ja, Nein beantworten</translation>
    </message>
    <message>
        <source>Escape or Alt+C</source>
        <translation>Esc oder Alt+S</translation>
    </message>
    <message>
        <source>close this help (Up, Down, Page Up and Page Down scroll it)</source>
        <translation>diese Hilfe schließen (Auf, Ab, Bild auf und Bild ab blättern darin)</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Does</source>
        <translation>Bewirkt</translation>
    </message>
    <message>
        <source>The coach&apos;s words</source>
        <translation>Was der Trainer sagt</translation>
    </message>
    <message>
        <source>Expected final score: the points the game is worth on average from where it stands, if every decision from here on is the best one. A hint (I) names the best move with it, and what the next two options would cost.</source>
        <translation>Erwartetes Endergebnis: die Punkte, die das Spiel vom jetzigen Stand aus im Mittel bringt, wenn jede weitere Entscheidung die beste ist. Ein Tipp (I) nennt damit den besten Zug und was die nächsten zwei Möglichkeiten kosten würden.</translation>
    </message>
    <message>
        <source>Points given away: how much lower the expected final score is after your keep or choice than after the best one. With the coach on (O), it says after each of your decisions what it cost, and nothing when it was the best.</source>
        <translation>Verschenkte Punkte: um wie viel das erwartete Endergebnis nach Ihrem Halten oder Ihrer Wahl niedriger ist als nach der besten. Ist der Trainer an (O), sagt er nach jeder Ihrer Entscheidungen, was sie gekostet hat, und nichts, wenn sie die beste war.</translation>
    </message>
    <message>
        <source>Luck of the dice: what the rolls gave beyond what was expected, added over the game: after each roll, the expected final score then less the one before it. The review (V) explains a final score as expected at the start + luck of the dice − points given away.</source>
        <translation>Glück mit den Würfeln: was die Würfe über das Erwartete hinaus gebracht haben, über das Spiel zusammengezählt: nach jedem Wurf das erwartete Endergebnis danach weniger dem davor. Die Auswertung (V) erklärt ein Endergebnis als erwartet zu Beginn + Glück mit den Würfeln − verschenkte Punkte.</translation>
    </message>
    <message>
        <source>Friends at other computers play over XMPP, the open messaging network: set up your account with Account... in the New Game dialog (with friends), then give each friend&apos;s seat the kind Friend and their address; Start invites them. The dice of every roll come from every player&apos;s computer together, so nobody can choose or foresee them. Someone who leaves is shown as away; after a while the others may let the computer play for them or end the game with the scores so far.</source>
        <translation>Freunde an anderen Computern spielen über XMPP, das offene Nachrichtennetz: Richten Sie Ihr Konto mit Konto... im Dialog „Neues Spiel“ (mit Freunden) ein und geben Sie dem Platz jedes Freundes die Art Freund (im Netz) und seine Adresse; Starten lädt sie ein. Die Würfel jedes Wurfs kommen von den Computern aller Spieler zusammen, sodass niemand sie wählen oder vorhersehen kann. Wer geht, wird als abwesend angezeigt; nach einer Weile können die anderen den Computer für ihn spielen lassen oder das Spiel mit dem bisherigen Punktestand beenden.</translation>
    </message>
    <message>
        <source>L, E</source>
        <translation>L, E</translation>
    </message>
    <message>
        <source>someone away from a game over the network: let the computer play for them, end the game</source>
        <translation>wenn in einem Spiel über das Netz jemand fehlt: den Computer für ihn spielen lassen, das Spiel beenden</translation>
    </message>
</context>
<context>
    <name>HistoryAccess</name>
    <message>
        <source>Your games will not be kept in your history.</source>
        <translation>Ihre Partien werden nicht in Ihrem Spielverlauf festgehalten.</translation>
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
    <name>NetworkPlay</name>
    <message>
        <source>Quorbel is not connected to your network account, so the game with friends cannot start.<byte value="xd"/>Set up your account in the New Game dialog and try again.</source>
        <translation>Quorbel ist nicht mit Ihrem Netzwerkkonto verbunden, daher kann das Spiel mit Freunden nicht beginnen.<byte value="xd"/>Richten Sie Ihr Konto im Dialog „Neues Spiel“ ein und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The game&apos;s group chat %1 could not be joined:<byte value="xd"/>%2</source>
        <translation>Der Gruppenchat %1 des Spiels konnte nicht betreten werden:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>The network game left unfinished cannot be carried on:<byte value="xd"/>%1</source>
        <translation>Das unterbrochene Netzwerkspiel kann nicht fortgesetzt werden:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>To carry on the game with friends, Quorbel needs your network account.<byte value="xd"/>Set it up in the New Game dialog (with friends, Account...); the game carries on once Quorbel is connected.</source>
        <translation>Um das Spiel mit Freunden fortzusetzen, braucht Quorbel Ihr Netzwerkkonto.<byte value="xd"/>Richten Sie es im Dialog „Neues Spiel“ ein (mit Freunden, Konto...); das Spiel geht weiter, sobald Quorbel verbunden ist.</translation>
    </message>
    <message>
        <source>The server no longer takes your network account (%1), so Quorbel cannot connect again.<byte value="xd"/>Set up your account in the New Game dialog, then resume the game.</source>
        <translation>Der Server nimmt Ihr Netzwerkkonto nicht mehr an (%1), daher kann Quorbel sich nicht erneut verbinden.<byte value="xd"/>Richten Sie Ihr Konto im Dialog „Neues Spiel“ ein und setzen Sie das Spiel dann fort.</translation>
    </message>
</context>
<context>
    <name>NetworkTable</name>
    <message>
        <source>End the game for everyone with the scores so far?</source>
        <translation>Das Spiel für alle mit dem bisherigen Stand beenden?</translation>
    </message>
    <message>
        <source>A message from %1 did not count: %2</source>
        <translation>Eine Nachricht von %1 wurde nicht gewertet: %2</translation>
    </message>
    <message>
        <source>%1 ended the game.</source>
        <translation>%1 hat das Spiel beendet.</translation>
    </message>
    <message>
        <source>%1 plays another version of Quorbel&apos;s network game (%2, this one %3).</source>
        <translation>%1 spielt eine andere Version von Quorbels Netzwerkspiel (%2, diese hier %3).</translation>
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
    <message>
        <source>The file “%1” was written by a newer version of Quorbel. The game leaves it as it is.</source>
        <translation>Die Datei „%1“ wurde von einer neueren Version von Quorbel geschrieben. Das Spiel lässt sie unverändert.</translation>
    </message>
    <message>
        <source>The disk that holds “%1” is full.</source>
        <translation>Der Datenträger mit „%1“ ist voll.</translation>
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
    <message>
        <source>ROLLING</source>
        <translation>ES ROLLT</translation>
    </message>
    <message>
        <source>ROLL</source>
        <translation>WÜRFELN</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Hilfe (F1)</translation>
    </message>
    <message>
        <source>The game goes on without sound.</source>
        <translation>Das Spiel geht ohne Ton weiter.</translation>
    </message>
    <message>
        <source>It could not be moved aside.</source>
        <translation>Sie konnte nicht beiseitegelegt werden.</translation>
    </message>
    <message>
        <source>It was moved aside, unchanged, as %1.</source>
        <translation>Sie wurde unverändert als %1 beiseitegelegt.</translation>
    </message>
    <message>
        <source>The game left unfinished in %1 is damaged and cannot be resumed.</source>
        <translation>Die unterbrochene Partie in %1 ist beschädigt und kann nicht fortgesetzt werden.</translation>
    </message>
    <message>
        <source>A new game starts.</source>
        <translation>Eine neue Partie beginnt.</translation>
    </message>
    <message>
        <source>The game left unfinished in %1 was kept by another version of Quorbel and cannot be resumed.</source>
        <translation>Die unterbrochene Partie in %1 stammt von einer anderen Version von Quorbel und kann nicht fortgesetzt werden.</translation>
    </message>
    <message>
        <source>The game left unfinished in %1 does not follow the rules and cannot be resumed.</source>
        <translation>Die unterbrochene Partie in %1 folgt nicht den Regeln und kann nicht fortgesetzt werden.</translation>
    </message>
    <message>
        <source>Games in progress cannot be kept: %1 is not a folder.</source>
        <translation>Laufende Partien können nicht gesichert werden: %1 ist kein Ordner.</translation>
    </message>
    <message>
        <source>Quitting ends the game under way.</source>
        <translation>Beim Beenden geht die laufende Partie verloren.</translation>
    </message>
    <message>
        <source>Games in progress cannot be kept: %1 cannot be written.</source>
        <translation>Laufende Partien können nicht gesichert werden: %1 kann nicht beschrieben werden.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Resume: %1, turn %2 of %3</source>
        <translation>Fortsetzen: %1, Zug %2 von %3</translation>
    </message>
</context>
<context>
    <name>quorbel::AccountWindow</name>
    <message>
        <source>The account works: Quorbel logged in as %1.</source>
        <translation>Das Konto funktioniert: Quorbel hat sich als %1 angemeldet.</translation>
    </message>
    <message>
        <source>The account %1 was created. It is ready to play.</source>
        <translation>Das Konto %1 wurde angelegt. Es ist spielbereit.</translation>
    </message>
    <message>
        <source>%1 could not be reached. Check the server&apos;s name and your connection to the Internet.</source>
        <translation>%1 ist nicht erreichbar. Prüfen Sie den Namen des Servers und Ihre Verbindung zum Internet.</translation>
    </message>
    <message>
        <source>%1 offers no encryption, so Quorbel does not connect to it.</source>
        <translation>%1 bietet keine Verschlüsselung, daher verbindet sich Quorbel nicht damit.</translation>
    </message>
    <message>
        <source>The certificate of %1 is not trusted, so Quorbel did not connect.</source>
        <translation>Dem Zertifikat von %1 wird nicht vertraut, daher hat sich Quorbel nicht verbunden.</translation>
    </message>
    <message>
        <source>%1 refused the address or the password.</source>
        <translation>%1 hat die Adresse oder das Passwort abgelehnt.</translation>
    </message>
    <message>
        <source>The name %1 is taken on %2: choose another.</source>
        <translation>Der Name %1 ist auf %2 schon vergeben: Wählen Sie einen anderen.</translation>
    </message>
    <message>
        <source>%1 does not let accounts be created from here. Create one on the server&apos;s web page, or choose another server.</source>
        <translation>%1 erlaubt nicht, von hier aus Konten anzulegen. Legen Sie eines auf der Webseite des Servers an, oder wählen Sie einen anderen Server.</translation>
    </message>
    <message>
        <source>The connection failed.</source>
        <translation>Die Verbindung ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The connection failed: %1</source>
        <translation>Die Verbindung ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>No password store can be reached on this desktop, so the password cannot be remembered. You can still play: type it each time.</source>
        <translation>Auf diesem Desktop ist kein Passwortspeicher erreichbar, daher kann das Passwort nicht gespeichert werden. Sie können trotzdem spielen: Geben Sie es jedes Mal ein.</translation>
    </message>
    <message>
        <source>The desktop&apos;s password store refused to keep the password (it may be locked), so it is not remembered. You can still play: type it each time.</source>
        <translation>Der Passwortspeicher des Desktops hat das Passwort nicht angenommen (vielleicht ist er gesperrt), daher wird es nicht gespeichert. Sie können trotzdem spielen: Geben Sie es jedes Mal ein.</translation>
    </message>
    <message>
        <source>Quorbel - Certificate</source>
        <translation>Quorbel - Zertifikat</translation>
    </message>
    <message>
        <source>This computer does not trust the certificate of %1.</source>
        <translation>Dieser Computer vertraut dem Zertifikat von %1 nicht.</translation>
    </message>
    <message>
        <source>Its SHA-256 fingerprint is:

%1

Trust this one certificate for %2 only if the server&apos;s owner gave you the same fingerprint.</source>
        <translation>Sein SHA-256-Fingerabdruck lautet:

%1

Vertrauen Sie diesem einen Zertifikat für %2 nur, wenn Ihnen der Betreiber des Servers denselben Fingerabdruck genannt hat.</translation>
    </message>
    <message>
        <source>&amp;Trust This Certificate</source>
        <translation>Diesem Zertifikat &amp;vertrauen</translation>
    </message>
    <message>
        <source>&amp;Do Not Trust</source>
        <translation>&amp;Nicht vertrauen</translation>
    </message>
    <message>
        <source>Quorbel - Account</source>
        <translation>Quorbel - Konto</translation>
    </message>
    <message>
        <source>Your account for games over the Internet</source>
        <translation>Ihr Konto für Spiele über das Internet</translation>
    </message>
    <message>
        <source>Quorbel plays over XMPP, the open messaging network: use an address you have, or create one on a server that lets you.</source>
        <translation>Quorbel spielt über XMPP, das offene Nachrichtennetz: Nutzen Sie eine Adresse, die Sie schon haben, oder legen Sie eine auf einem Server an, der das erlaubt.</translation>
    </message>
    <message>
        <source>name@server</source>
        <translation>name@server</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>&amp;Remember the password</source>
        <translation>Passwort &amp;merken</translation>
    </message>
    <message>
        <source>&amp;Test Connection</source>
        <translation>Verbindung &amp;testen</translation>
    </message>
    <message>
        <source>&amp;Create Account</source>
        <translation>Konto &amp;erstellen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adresse:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>Type your address as name@server, for example ann@example.org.</source>
        <translation>Geben Sie Ihre Adresse als name@server ein, zum Beispiel ann@example.org.</translation>
    </message>
    <message>
        <source>Type the password.</source>
        <translation>Geben Sie das Passwort ein.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Verbindung zu %1 wird hergestellt …</translation>
    </message>
    <message>
        <source>Creating the account on %1…</source>
        <translation>Das Konto auf %1 wird angelegt …</translation>
    </message>
    <message>
        <source>Keeping the password…</source>
        <translation>Das Passwort wird gespeichert …</translation>
    </message>
</context>
<context>
    <name>quorbel::CommandLine</name>
    <message>
        <source>Quorbel cannot open its window: the display “%1” cannot be reached.</source>
        <translation>Quorbel kann sein Fenster nicht öffnen: Die Anzeige „%1“ ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>Usage: quorbel [OPTION]
A dice game for one to four players, people or the computer.

  -h, --help     show this help and end
      --version  show the version and end

Without an option the game opens its window. F1 in the game shows
the rules and the keys; the manual page quorbel(6) has them too.
</source>
        <translation>Aufruf: quorbel [OPTION]
Ein Würfelspiel für einen bis vier Spieler, Menschen oder den Computer.

  -h, --help     diese Hilfe zeigen und beenden
      --version  die Version zeigen und beenden

Ohne Option öffnet das Spiel sein Fenster. F1 im Spiel zeigt die Regeln
und die Tasten; die Handbuchseite quorbel(6) enthält sie auch.
</translation>
    </message>
    <message>
        <source>Quorbel needs a display to open its window, and none is set (neither DISPLAY nor WAYLAND_DISPLAY).</source>
        <translation>Quorbel braucht eine Anzeige für sein Fenster, und keine ist gesetzt (weder DISPLAY noch WAYLAND_DISPLAY).</translation>
    </message>
</context>
<context>
    <name>quorbel::HelpWindow</name>
    <message>
        <source>Quorbel - Help</source>
        <translation>Quorbel - Hilfe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>quorbel::InvitationDialog</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two names of a list, e.g. &quot;Bo and Computer (Strong)&quot;.</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A name put before the rest of a list, e.g. &quot;Bo, Cy and Dee&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 invites you to a game of Quorbel</source>
        <translation>%1 lädt Sie zu einer Partie Quorbel ein</translation>
    </message>
    <message>
        <source>%1 invites you to a game of Quorbel with %2</source>
        <translation>%1 lädt Sie zu einer Partie Quorbel mit %2 ein</translation>
    </message>
    <message>
        <source>Quorbel - Invitation</source>
        <translation>Quorbel - Einladung</translation>
    </message>
    <message>
        <source>This invitation is for another version of Quorbel.</source>
        <translation>Diese Einladung gilt für eine andere Version von Quorbel.</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Annehmen</translation>
    </message>
    <message>
        <source>&amp;Decline</source>
        <translation>A&amp;blehnen</translation>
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
        <source>%1, %2, %3, %4 and %5 share the win with %6 points</source>
        <translation>%1, %2, %3, %4 und %5 teilen sich den Sieg mit %6 Punkten</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4, %5 and %6 share the win with %7 points</source>
        <translation>%1, %2, %3, %4, %5 und %6 teilen sich den Sieg mit %7 Punkten</translation>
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
    <name>quorbel::SoundFault</name>
    <message>
        <source>Sound is not available: the sound module “%1” is missing.</source>
        <translation>Kein Ton: Das Tonmodul „%1“ fehlt.</translation>
    </message>
    <message>
        <source>Sound is not available: the sound module “%1” cannot be loaded (%2).</source>
        <translation>Kein Ton: Das Tonmodul „%1“ lässt sich nicht laden (%2).</translation>
    </message>
    <message>
        <source>Sound is not available: the sound module “%1” belongs to another version of Quorbel.</source>
        <translation>Kein Ton: Das Tonmodul „%1“ gehört zu einer anderen Version von Quorbel.</translation>
    </message>
    <message>
        <source>Sound is not available: the sound module “%1” is damaged.</source>
        <translation>Kein Ton: Das Tonmodul „%1“ ist beschädigt.</translation>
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
    <message>
        <source>Reading your history…</source>
        <translation>Ihr Spielverlauf wird gelesen …</translation>
    </message>
    <message>
        <source>1 game in the history cannot be read and is left out.</source>
        <translation>1 Partie im Spielverlauf kann nicht gelesen werden und wird ausgelassen.</translation>
    </message>
    <message>
        <source>%1 games in the history cannot be read and are left out.</source>
        <translation>%1 Partien im Spielverlauf können nicht gelesen werden und werden ausgelassen.</translation>
    </message>
    <message>
        <source>Your history cannot be read.</source>
        <translation>Ihr Spielverlauf kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>An abandoned game cannot be reviewed.</source>
        <translation>Eine abgebrochene Partie kann nicht ausgewertet werden.</translation>
    </message>
    <message>
        <source>%1 (abandoned)</source>
        <extracomment>The score so far of a game left before its end, in the table of every game.</extracomment>
        <translation>%1 (abgebrochen)</translation>
    </message>
    <message>
        <source>Show &amp;abandoned games</source>
        <translation>Abgebrochene Partien &amp;zeigen</translation>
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
        <source>Version: %1</source>
        <translation>Version: %1</translation>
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
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>&amp;With Friends</source>
        <translation>&amp;Mit Freunden</translation>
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
    <message>
        <source>THE FIVE DICE GAME</source>
        <translation>DAS SPIEL MIT FÜNF WÜRFELN</translation>
    </message>
    <message>
        <source>Friend</source>
        <translation>Freund (im Netz)</translation>
    </message>
    <message>
        <source>name@server</source>
        <translation>name@server</translation>
    </message>
    <message>
        <source>Player %1 address</source>
        <translation>Adresse von Spieler %1</translation>
    </message>
    <message>
        <source>&amp;Account...</source>
        <translation>&amp;Konto...</translation>
    </message>
    <message>
        <source>Type the address of Player %1 as name@server, for example bo@example.org.</source>
        <translation>Geben Sie die Adresse von Spieler %1 als name@server ein, zum Beispiel bo@example.org.</translation>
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
