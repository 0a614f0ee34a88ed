<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AbortDialog</name>
    <message>
        <source>Printing</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>AboutBox</name>
    <message>
        <source>Railroad Layout Tool</source>
        <translation>Werkzeug zur Gleisplanung</translation>
    </message>
    <message>
        <source>Plans model-railroad track layouts to scale.</source>
        <translation>Plant Modellbahn-Gleispläne maßstäblich.</translation>
    </message>
    <message>
        <source>version </source>
        <translation>Version </translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Not enough memory</source>
        <translation>Nicht genug Speicher</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Cannot carry out the command
%1</source>
        <translation>Der Befehl kann nicht ausgeführt werden
%1</translation>
    </message>
</context>
<context>
    <name>BoardBox</name>
    <message>
        <source>Board edge</source>
        <translation>Plattenrand</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Öffnung</translation>
    </message>
    <message>
        <source>Room wall</source>
        <translation>Raumwand</translation>
    </message>
    <message>
        <source>Baseboard</source>
        <translation>Anlagenplatte</translation>
    </message>
    <message>
        <source>Drag a corner of the marked shape; hold Shift for whole millimetres</source>
        <translation>Ziehen Sie eine Ecke der markierten Form; mit Umschalt auf ganze Millimeter</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Formen</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>&amp;Rechteck</translation>
    </message>
    <message>
        <source>&amp;L shape</source>
        <translation>&amp;L-Form</translation>
    </message>
    <message>
        <source>&amp;U shape</source>
        <translation>&amp;U-Form</translation>
    </message>
    <message>
        <source>&amp;Polygon</source>
        <translation>&amp;Polygon</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>Ent&amp;fernen</translation>
    </message>
    <message>
        <source>Board &amp;edge</source>
        <translation>Plattenran&amp;d</translation>
    </message>
    <message>
        <source>&amp;Opening</source>
        <translation>Öffnun&amp;g</translation>
    </message>
    <message>
        <source>Room &amp;wall</source>
        <translation>Raum&amp;wand</translation>
    </message>
    <message>
        <source>Clo&amp;sed: the last corner joins the first</source>
        <translation>Ge&amp;schlossen: die letzte Ecke schließt an die erste an</translation>
    </message>
    <message>
        <source>Corners (%1)</source>
        <translation>Ecken (%1)</translation>
    </message>
    <message>
        <source>Add co&amp;rner</source>
        <translation>Ecke hin&amp;zufügen</translation>
    </message>
    <message>
        <source>Remove cor&amp;ner</source>
        <translation>Ecke &amp;entfernen</translation>
    </message>
    <message>
        <source>Use for new la&amp;youts: File New starts on this board</source>
        <translation>Für neue Gle&amp;ispläne: Datei Neu beginnt auf dieser Platte</translation>
    </message>
    <message>
        <source>&amp;Calc</source>
        <translation>Rech&amp;nen</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>L&amp;aden...</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern un&amp;ter...</translation>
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
        <source>%1. %2, %3 corners%4</source>
        <translation>%1. %2, %3 Ecken%4</translation>
    </message>
    <message>
        <source>, open</source>
        <translation>, offen</translation>
    </message>
    <message>
        <source>The board covers %1 × %2 %3</source>
        <translation>Die Platte misst %1 × %2 %3</translation>
    </message>
    <message>
        <source>No board edge yet</source>
        <translation>Noch kein Plattenrand</translation>
    </message>
    <message>
        <source>; it takes %1 of the %2 elements a frame holds.</source>
        <translation>; sie belegt %1 der %2 Elemente, die ein Rahmen fasst.</translation>
    </message>
    <message>
        <source> Saved in %1.</source>
        <translation> Gespeichert in %1.</translation>
    </message>
    <message>
        <source> Not saved yet: OK asks for a file.</source>
        <translation> Noch nicht gespeichert: OK fragt nach einer Datei.</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>Zoll</translation>
    </message>
</context>
<context>
    <name>CalcBox</name>
    <message>
        <source>calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>&amp;Expression:</source>
        <translation>&amp;Ausdruck:</translation>
    </message>
    <message>
        <source>&amp;Calc</source>
        <translation>&amp;Rechnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>&amp;Mehr...</translation>
    </message>
</context>
<context>
    <name>CatalogueImportDialog</name>
    <message>
        <source>Save as library...</source>
        <translation>Als Bibliothek speichern...</translation>
    </message>
    <message>
        <source>Import track from %1</source>
        <translation>Gleise aus %1 importieren</translation>
    </message>
    <message>
        <source>Piece</source>
        <translation>Stück</translation>
    </message>
    <message>
        <source>Library line</source>
        <translation>Bibliothekszeile</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Left out (%1)</source>
        <translation>Ausgelassen (%1)</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>%1 of %2 pieces chosen: they use %3 of the library&apos;s %4 places%5</source>
        <translation>%1 von %2 Stücken gewählt: sie belegen %3 der %4 Plätze der Bibliothek%5</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>, too many.</source>
        <translation>, zu viele.</translation>
    </message>
    <message>
        <source>Save library</source>
        <translation>Bibliothek speichern</translation>
    </message>
    <message>
        <source>Track files</source>
        <translation>Gleisdateien</translation>
    </message>
    <message>
        <source>Cannot save %1
%2</source>
        <translation>%1 kann nicht gespeichert werden
%2</translation>
    </message>
    <message>
        <source>none of its pieces can be converted</source>
        <translation>keines seiner Stücke lässt sich umwandeln</translation>
    </message>
    <message>
        <source>Cannot import %1:
%2</source>
        <translation>%1 kann nicht importiert werden:
%2</translation>
    </message>
</context>
<context>
    <name>CheckWindow</name>
    <message>
        <source>Check Layout</source>
        <translation>Gleisplan prüfen</translation>
    </message>
    <message>
        <source>Check &amp;Again</source>
        <translation>&amp;Erneut prüfen</translation>
    </message>
    <message>
        <source>Steepest grade:</source>
        <translation>Größte Steigung:</translation>
    </message>
    <message>
        <source>Clearance:</source>
        <translation>Lichtraum:</translation>
    </message>
    <message>
        <source>Board margin:</source>
        <translation>Randabstand:</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Layer &amp;1</source>
        <translation>Ebene &amp;1</translation>
    </message>
    <message>
        <source>Activate layer 1</source>
        <translation>Ebene 1 aktivieren</translation>
    </message>
    <message>
        <source>Layer &amp;2</source>
        <translation>Ebene &amp;2</translation>
    </message>
    <message>
        <source>Activate layer 2</source>
        <translation>Ebene 2 aktivieren</translation>
    </message>
    <message>
        <source>Layer &amp;3</source>
        <translation>Ebene &amp;3</translation>
    </message>
    <message>
        <source>Activate layer 3</source>
        <translation>Ebene 3 aktivieren</translation>
    </message>
    <message>
        <source>Layer &amp;4</source>
        <translation>Ebene &amp;4</translation>
    </message>
    <message>
        <source>Activate layer 4</source>
        <translation>Ebene 4 aktivieren</translation>
    </message>
    <message>
        <source>Layer &amp;5</source>
        <translation>Ebene &amp;5</translation>
    </message>
    <message>
        <source>Activate layer 5</source>
        <translation>Ebene 5 aktivieren</translation>
    </message>
    <message>
        <source>Layer &amp;6</source>
        <translation>Ebene &amp;6</translation>
    </message>
    <message>
        <source>Activate layer 6</source>
        <translation>Ebene 6 aktivieren</translation>
    </message>
    <message>
        <source>Layer &amp;7</source>
        <translation>Ebene &amp;7</translation>
    </message>
    <message>
        <source>Activate layer 7</source>
        <translation>Ebene 7 aktivieren</translation>
    </message>
    <message>
        <source>Layer &amp;8</source>
        <translation>Ebene &amp;8</translation>
    </message>
    <message>
        <source>Activate layer 8</source>
        <translation>Ebene 8 aktivieren</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ersetzmodus</translation>
    </message>
    <message>
        <source>Toggle change/insert mode</source>
        <translation>Zwischen Ersetz- und Einfügemodus wechseln</translation>
    </message>
    <message>
        <source>Load &amp;Frame...</source>
        <translation>&amp;Rahmen laden...</translation>
    </message>
    <message>
        <source>Load layout frame</source>
        <translation>Rahmen der Anlage laden</translation>
    </message>
    <message>
        <source>&amp;Load Track...</source>
        <translation>&amp;Gleisbibliothek laden...</translation>
    </message>
    <message>
        <source>Load track menu</source>
        <translation>Gleisbibliothek für das Gleismenü laden</translation>
    </message>
    <message>
        <source>&amp;Track List...</source>
        <translation>Gleis&amp;liste...</translation>
    </message>
    <message>
        <source>Save track listing</source>
        <translation>Gleisliste speichern</translation>
    </message>
    <message>
        <source>&amp;Modify...</source>
        <translation>Ä&amp;ndern...</translation>
    </message>
    <message>
        <source>Modify current node</source>
        <translation>Aktuellen Knoten ändern</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Start new layout</source>
        <translation>Neuen Gleisplan beginnen</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Select printer scale 1:1</source>
        <translation>Druckmaßstab 1:1 wählen</translation>
    </message>
    <message>
        <source>1:10</source>
        <translation>1:10</translation>
    </message>
    <message>
        <source>Select printer scale 1:10</source>
        <translation>Druckmaßstab 1:10 wählen</translation>
    </message>
    <message>
        <source>1:2</source>
        <translation>1:2</translation>
    </message>
    <message>
        <source>Select printer scale 1:2</source>
        <translation>Druckmaßstab 1:2 wählen</translation>
    </message>
    <message>
        <source>1:20</source>
        <translation>1:20</translation>
    </message>
    <message>
        <source>Select printer scale 1:20</source>
        <translation>Druckmaßstab 1:20 wählen</translation>
    </message>
    <message>
        <source>1:5</source>
        <translation>1:5</translation>
    </message>
    <message>
        <source>Select printer scale 1:5</source>
        <translation>Druckmaßstab 1:5 wählen</translation>
    </message>
    <message>
        <source>1:50</source>
        <translation>1:50</translation>
    </message>
    <message>
        <source>Select printer scale 1:50</source>
        <translation>Druckmaßstab 1:50 wählen</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save layout file</source>
        <translation>Gleisplandatei speichern</translation>
    </message>
    <message>
        <source>Select scale 1:1</source>
        <translation>Maßstab 1:1 wählen</translation>
    </message>
    <message>
        <source>Select scale 1:10</source>
        <translation>Maßstab 1:10 wählen</translation>
    </message>
    <message>
        <source>Select scale 1:2</source>
        <translation>Maßstab 1:2 wählen</translation>
    </message>
    <message>
        <source>Select scale 1:20</source>
        <translation>Maßstab 1:20 wählen</translation>
    </message>
    <message>
        <source>Select scale 1:5</source>
        <translation>Maßstab 1:5 wählen</translation>
    </message>
    <message>
        <source>Select scale 1:50</source>
        <translation>Maßstab 1:50 wählen</translation>
    </message>
    <message>
        <source>Display layer 1</source>
        <translation>Ebene 1 anzeigen</translation>
    </message>
    <message>
        <source>Display layer 2</source>
        <translation>Ebene 2 anzeigen</translation>
    </message>
    <message>
        <source>Display layer 3</source>
        <translation>Ebene 3 anzeigen</translation>
    </message>
    <message>
        <source>Display layer 4</source>
        <translation>Ebene 4 anzeigen</translation>
    </message>
    <message>
        <source>Display layer 5</source>
        <translation>Ebene 5 anzeigen</translation>
    </message>
    <message>
        <source>Display layer 6</source>
        <translation>Ebene 6 anzeigen</translation>
    </message>
    <message>
        <source>Display layer 7</source>
        <translation>Ebene 7 anzeigen</translation>
    </message>
    <message>
        <source>Display layer 8</source>
        <translation>Ebene 8 anzeigen</translation>
    </message>
    <message>
        <source>&amp;Debug</source>
        <translation>&amp;Debug</translation>
    </message>
    <message>
        <source>Enable debug output window</source>
        <translation>Fenster für Debug-Ausgaben einschalten</translation>
    </message>
    <message>
        <source>&amp;Extent</source>
        <translation>&amp;Ausdehnung</translation>
    </message>
    <message>
        <source>Show layout extents</source>
        <translation>Ausdehnung des Gleisplans zeigen</translation>
    </message>
    <message>
        <source>&amp;Scaling</source>
        <translation>&amp;Skalierung</translation>
    </message>
    <message>
        <source>Show scale and scroll data</source>
        <translation>Maßstab und Bildlaufdaten zeigen</translation>
    </message>
    <message>
        <source>&amp;Memory</source>
        <translation>S&amp;peicher</translation>
    </message>
    <message>
        <source>Show memory usage</source>
        <translation>Speicherbelegung zeigen</translation>
    </message>
    <message>
        <source>Track &amp;Menu</source>
        <translation>Gleis&amp;menü</translation>
    </message>
    <message>
        <source>Display track menu</source>
        <translation>Gleismenü anzeigen</translation>
    </message>
    <message>
        <source>&amp;1Swap</source>
        <translation>&amp;1 Tauschen</translation>
    </message>
    <message>
        <source>Swap node 1 &amp; 2 on turnout</source>
        <translation>Knoten 1 und 2 der Weiche tauschen</translation>
    </message>
    <message>
        <source>&amp;2Swap</source>
        <translation>&amp;2 Tauschen</translation>
    </message>
    <message>
        <source>Swap node 2 &amp; 3 on turnout</source>
        <translation>Knoten 2 und 3 der Weiche tauschen</translation>
    </message>
    <message>
        <source>&amp;Thick</source>
        <translation>&amp;Dicke Linien</translation>
    </message>
    <message>
        <source>Draw thick track</source>
        <translation>Gleise dick zeichnen</translation>
    </message>
    <message>
        <source>Show distance between nodes</source>
        <translation>Abstand zwischen den Knoten zeigen</translation>
    </message>
    <message>
        <source>Modify selected node</source>
        <translation>Gewählten Knoten ändern</translation>
    </message>
    <message>
        <source>&amp;Projected</source>
        <translation>&amp;Projiziert</translation>
    </message>
    <message>
        <source>Show in projected mode</source>
        <translation>Projiziert darstellen (Grundrisslänge)</translation>
    </message>
    <message>
        <source>Show info on selected node</source>
        <translation>Angaben zum gewählten Knoten zeigen</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Select custom scaling</source>
        <translation>Eigenen Maßstab wählen</translation>
    </message>
    <message>
        <source>Selected track node number</source>
        <translation>Nummer des gewählten Knotens</translation>
    </message>
    <message>
        <source>Move the display window</source>
        <translation>Bildausschnitt verschieben</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>&amp;Farben</translation>
    </message>
    <message>
        <source>toggle track colors</source>
        <translation>Gleisfarben ein- oder ausschalten</translation>
    </message>
    <message>
        <source>turn off track colors</source>
        <translation>Gleisfarben ausschalten</translation>
    </message>
    <message>
        <source>turn on track colors</source>
        <translation>Gleisfarben einschalten</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Ausrichten</translation>
    </message>
    <message>
        <source>&amp;mm</source>
        <translation>&amp;mm</translation>
    </message>
    <message>
        <source>&amp;inch</source>
        <translation>&amp;Zoll</translation>
    </message>
    <message>
        <source>&amp;Fit Layout</source>
        <translation>Gleisplan &amp;einpassen</translation>
    </message>
    <message>
        <source>Show the whole layout</source>
        <translation>Den ganzen Gleisplan zeigen</translation>
    </message>
    <message>
        <source>Set change mode</source>
        <translation>Ersetzmodus wählen</translation>
    </message>
    <message>
        <source>Enable layer 1</source>
        <translation>Ebene 1 einschalten</translation>
    </message>
    <message>
        <source>Enable layer 2</source>
        <translation>Ebene 2 einschalten</translation>
    </message>
    <message>
        <source>Enable layer 3</source>
        <translation>Ebene 3 einschalten</translation>
    </message>
    <message>
        <source>Enable layer 4</source>
        <translation>Ebene 4 einschalten</translation>
    </message>
    <message>
        <source>Enable layer 5</source>
        <translation>Ebene 5 einschalten</translation>
    </message>
    <message>
        <source>Enable layer 6</source>
        <translation>Ebene 6 einschalten</translation>
    </message>
    <message>
        <source>Enable layer 7</source>
        <translation>Ebene 7 einschalten</translation>
    </message>
    <message>
        <source>Enable layer 8</source>
        <translation>Ebene 8 einschalten</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>Who made the program</source>
        <translation>Wer das Programm geschrieben hat</translation>
    </message>
    <message>
        <source>&amp;Calculator...</source>
        <translation>&amp;Taschenrechner...</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Taschenrechner</translation>
    </message>
    <message>
        <source>Show circle centers</source>
        <translation>Kreismittelpunkte zeigen</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Kopieren	Ctrl+C</translation>
    </message>
    <message>
        <source>Copy track to clipboard</source>
        <translation>Gleis in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Ausschneiden	Ctrl+X</translation>
    </message>
    <message>
        <source>Move track to clipboard</source>
        <translation>Gleis in die Zwischenablage verschieben</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Delete one track</source>
        <translation>Ein Gleisstück löschen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Leave program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>&amp;Frame</source>
        <translation>R&amp;ahmen</translation>
    </message>
    <message>
        <source>Show layout frame</source>
        <translation>Rahmen der Anlage zeigen</translation>
    </message>
    <message>
        <source>&amp;Goto node...</source>
        <translation>&amp;Gehe zu Knoten...</translation>
    </message>
    <message>
        <source>Goto node by number</source>
        <translation>Zu einem Knoten nach Nummer gehen</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Raster</translation>
    </message>
    <message>
        <source>Show measuring grid</source>
        <translation>Messraster zeigen</translation>
    </message>
    <message>
        <source>Set insert mode</source>
        <translation>Einfügemodus wählen</translation>
    </message>
    <message>
        <source>&amp;Boxes</source>
        <translation>&amp;Kästchen</translation>
    </message>
    <message>
        <source>Show nodes</source>
        <translation>Knoten zeigen</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open layout file</source>
        <translation>Gleisplandatei öffnen</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Einfügen	Ctrl+V</translation>
    </message>
    <message>
        <source>Paste track from clipboard</source>
        <translation>Gleis aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Print layout</source>
        <translation>Gleisplan drucken</translation>
    </message>
    <message>
        <source>Show in procjected mode</source>
        <translation>Projiziert darstellen (Grundrisslänge)</translation>
    </message>
    <message>
        <source>&amp;Rotate...</source>
        <translation>&amp;Drehen...</translation>
    </message>
    <message>
        <source>Rotate and move layer root node</source>
        <translation>Wurzelknoten der Ebene drehen und verschieben</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Legend</source>
        <translation>&amp;Legende</translation>
    </message>
    <message>
        <source>Show node coordinates</source>
        <translation>Koordinaten der Knoten zeigen</translation>
    </message>
    <message>
        <source>&amp;Number</source>
        <translation>&amp;Nummern</translation>
    </message>
    <message>
        <source>Show node numbers</source>
        <translation>Nummern der Knoten zeigen</translation>
    </message>
    <message>
        <source>Show in station mode</source>
        <translation>In Gleislänge darstellen</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>&amp;Z range</source>
        <translation>&amp;Z-Bereich</translation>
    </message>
    <message>
        <source>Set vertical clipping range</source>
        <translation>Sichtbaren Höhenbereich festlegen</translation>
    </message>
    <message>
        <source>Te&amp;xt</source>
        <translation>Te&amp;xt</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Rückgängig	Ctrl+Z</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Letzte Änderung rückgängig machen</translation>
    </message>
    <message>
        <source>Re&amp;do	Ctrl+Y</source>
        <translation>&amp;Wiederholen	Ctrl+Y</translation>
    </message>
    <message>
        <source>Redo the change undone last</source>
        <translation>Zuletzt rückgängig gemachte Änderung wiederholen</translation>
    </message>
    <message>
        <source>User &amp;Guide</source>
        <translation>&amp;Handbuch</translation>
    </message>
    <message>
        <source>Show the user guide</source>
        <translation>Benutzerhandbuch zeigen</translation>
    </message>
    <message>
        <source>&amp;Keys and Mouse</source>
        <translation>&amp;Tasten und Maus</translation>
    </message>
    <message>
        <source>Show every key and mouse action</source>
        <translation>Alle Tasten- und Mausbefehle zeigen</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Druck&amp;vorschau</translation>
    </message>
    <message>
        <source>Show the sheets that Print makes</source>
        <translation>Die Blätter zeigen, die Drucken erzeugt</translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Open a layout file used lately</source>
        <translation>Eine zuletzt benutzte Gleisplandatei öffnen</translation>
    </message>
    <message>
        <source>Open this layout file again</source>
        <translation>Diese Gleisplandatei wieder öffnen</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>Export the plan as PDF, SVG or PNG</source>
        <translation>Den Plan als PDF, SVG oder PNG exportieren</translation>
    </message>
    <message>
        <source>Export &amp;Parts List...</source>
        <translation>Stüc&amp;kliste exportieren...</translation>
    </message>
    <message>
        <source>Save the parts list for a spreadsheet</source>
        <translation>Stückliste für eine Tabellenkalkulation speichern</translation>
    </message>
    <message>
        <source>&amp;Import Track...</source>
        <translation>Gleiskatalog &amp;importieren...</translation>
    </message>
    <message>
        <source>Convert a track catalogue into a library</source>
        <translation>Gleiskatalog in eine Gleisbibliothek umwandeln</translation>
    </message>
    <message>
        <source>Edit &amp;Baseboard...</source>
        <translation>Anlagenplatte &amp;bearbeiten...</translation>
    </message>
    <message>
        <source>Draw the baseboard, its openings and walls</source>
        <translation>Anlagenplatte, Öffnungen und Wände zeichnen</translation>
    </message>
    <message>
        <source>Gra&amp;des</source>
        <translation>&amp;Steigungen</translation>
    </message>
    <message>
        <source>Colour the track by its grade</source>
        <translation>Gleise nach ihrer Steigung einfärben</translation>
    </message>
    <message>
        <source>Pr&amp;ofile</source>
        <translation>Hö&amp;henprofil</translation>
    </message>
    <message>
        <source>Show the height profile from the current node</source>
        <translation>Höhenprofil ab dem aktuellen Knoten zeigen</translation>
    </message>
    <message>
        <source>Show the height profile from the selected node</source>
        <translation>Höhenprofil ab dem gewählten Knoten zeigen</translation>
    </message>
    <message>
        <source>&amp;Check Layout...</source>
        <translation>Gleisplan &amp;prüfen...</translation>
    </message>
    <message>
        <source>Check grades, clearances and gaps</source>
        <translation>Steigungen, Lichtraum und Lücken prüfen</translation>
    </message>
    <message>
        <source>&amp;3D View</source>
        <translation>&amp;3D-Ansicht</translation>
    </message>
    <message>
        <source>Show the layout in 3D</source>
        <translation>Den Gleisplan in 3D zeigen</translation>
    </message>
    <message>
        <source>Show the layout in 3D about the selected node</source>
        <translation>Gleisplan in 3D um den gewählten Knoten zeigen</translation>
    </message>
    <message>
        <source>&amp;Rails</source>
        <translation>Sch&amp;ienen</translation>
    </message>
    <message>
        <source>Draw both rails and the sleepers</source>
        <translation>Beide Schienen und die Schwellen zeichnen</translation>
    </message>
    <message>
        <source>Piece &amp;Names</source>
        <translation>&amp;Gleisnamen</translation>
    </message>
    <message>
        <source>Write each piece&apos;s name beside it on the sheets</source>
        <translation>Den Namen jedes Gleisstücks daneben drucken</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Verbinden</translation>
    </message>
    <message>
        <source>Close the track from the current to the hit node</source>
        <translation>Vom aktuellen zum gewählten Knoten schließen</translation>
    </message>
    <message>
        <source>Join &amp;Settings...</source>
        <translation>Verbindungsein&amp;stellungen...</translation>
    </message>
    <message>
        <source>Minimum radius, easements and closing tolerance</source>
        <translation>Mindestradius, Übergangsbögen, Schließtoleranz</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>Spra&amp;che</translation>
    </message>
    <message>
        <source>The language spoken from the next start</source>
        <translation>Die Sprache ab dem nächsten Start</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Systemsprache</translation>
    </message>
    <message>
        <source>Speak the system&apos;s language from the next start</source>
        <translation>Ab dem nächsten Start die Systemsprache</translation>
    </message>
    <message>
        <source>Speak English from the next start</source>
        <translation>Ab dem nächsten Start Englisch</translation>
    </message>
    <message>
        <source>Speak German from the next start</source>
        <translation>Ab dem nächsten Start Deutsch</translation>
    </message>
    <message>
        <source>Speak French from the next start</source>
        <translation>Ab dem nächsten Start Französisch</translation>
    </message>
    <message>
        <source>Speak Dutch from the next start</source>
        <translation>Ab dem nächsten Start Niederländisch</translation>
    </message>
    <message>
        <source>Takes effect at the next start</source>
        <translation>Gilt ab dem nächsten Start</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>Ersetz&amp;modus</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>Einfüge&amp;modus</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>undo or redo, then the name of its step</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>Import track</source>
        <translation>Gleise importieren</translation>
    </message>
    <message>
        <source>Catalogues</source>
        <translation>Kataloge</translation>
    </message>
    <message>
        <source>A library changes only while no piece is laid</source>
        <translation>Die Bibliothek lässt sich nur wechseln, solange kein Gleisstück liegt</translation>
    </message>
    <message>
        <source>Discard all editing?</source>
        <translation>Alle Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>Menu: %d</source>
        <translation>Menü: %d</translation>
    </message>
    <message>
        <source>%s already exists.
Do you want to replace it?</source>
        <translation>%s ist schon vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Export Parts List</source>
        <translation>Stückliste exportieren</translation>
    </message>
    <message>
        <source>CSV parts lists</source>
        <translation>CSV-Stücklisten</translation>
    </message>
    <message>
        <source>Missing file: %s</source>
        <translation>Datei fehlt: %s</translation>
    </message>
    <message>
        <source>Missing file: %s (taken off the recent files)</source>
        <translation>Datei fehlt: %s (aus den zuletzt geöffneten Dateien entfernt)</translation>
    </message>
    <message>
        <source>Ferrovel did not end normally. Open the recovery copy of %s from %s?
No deletes the copy.</source>
        <translation>Ferrovel wurde nicht normal beendet. Die Sicherungskopie von %s vom %s öffnen?
Nein löscht die Kopie.</translation>
    </message>
    <message>
        <source>The recovery copy of %s is kept as %s: the next start offers it again.</source>
        <translation>Die Sicherungskopie von %s bleibt als %s erhalten: der nächste Start bietet sie wieder an.</translation>
    </message>
    <message>
        <source>Cannot write a recovery copy in %s
Your unsaved work is not protected by recovery copies: save it to keep it.</source>
        <translation>In %s kann keine Sicherungskopie geschrieben werden.
Ihre ungespeicherte Arbeit ist nicht durch Sicherungskopien geschützt: speichern Sie sie, um sie zu behalten.</translation>
    </message>
    <message>
        <source>record that cannot be read</source>
        <translation>nicht lesbarer Datensatz</translation>
    </message>
    <message>
        <source>bad number</source>
        <translation>ungültige Zahl</translation>
    </message>
    <message>
        <source>geometry differs</source>
        <translation>Geometrie weicht ab</translation>
    </message>
    <message>
        <source>S-curve or easement</source>
        <translation>S-Kurve oder Übergangsbogen</translation>
    </message>
    <message>
        <source>turnout with a long straight lead</source>
        <translation>Weiche mit langem geradem Anfang</translation>
    </message>
    <message>
        <source>wye</source>
        <translation>Y-Weiche</translation>
    </message>
    <message>
        <source>curved turnout with unequal angles</source>
        <translation>Bogenweiche mit ungleichen Winkeln</translation>
    </message>
    <message>
        <source>curved turnout with a straight lead</source>
        <translation>Bogenweiche mit geradem Anfang</translation>
    </message>
    <message>
        <source>three-way turnout with curved routes</source>
        <translation>Dreiwegweiche mit gebogenen Fahrwegen</translation>
    </message>
    <message>
        <source>staggered three-way turnout</source>
        <translation>versetzte Dreiwegweiche</translation>
    </message>
    <message>
        <source>three-way turnout with a long straight lead</source>
        <translation>Dreiwegweiche mit langem geradem Anfang</translation>
    </message>
    <message>
        <source>crossover or double track</source>
        <translation>Gleiswechsel oder Doppelgleis</translation>
    </message>
    <message>
        <source>slip</source>
        <translation>Kreuzungsweiche</translation>
    </message>
    <message>
        <source>crossing with unequal arms</source>
        <translation>Kreuzung mit ungleichen Schenkeln</translation>
    </message>
    <message>
        <source>turntable with tracks in more than five groups</source>
        <translation>Drehscheibe mit Gleisen in mehr als fünf Gruppen</translation>
    </message>
    <message>
        <source>turnout whose route bends both ways</source>
        <translation>Weiche, deren Fahrweg nach beiden Seiten biegt</translation>
    </message>
    <message>
        <source>three-way turnout whose route bends both ways</source>
        <translation>Dreiwegweiche, deren Fahrweg nach beiden Seiten biegt</translation>
    </message>
    <message>
        <source>slip with unequal arms</source>
        <translation>Kreuzungsweiche mit ungleichen Schenkeln</translation>
    </message>
    <message>
        <source>double track with staggered ends</source>
        <translation>Doppelgleis mit versetzten Enden</translation>
    </message>
    <message>
        <source>buffer stop on a curve</source>
        <translation>Prellbock auf einem Bogen</translation>
    </message>
    <message>
        <source>buffer stop</source>
        <translation>Prellbock</translation>
    </message>
    <message>
        <source>S-curve or easement of more than six parts</source>
        <translation>S-Kurve oder Übergangsbogen aus mehr als sechs Teilen</translation>
    </message>
    <message>
        <source>no ends</source>
        <translation>keine Enden</translation>
    </message>
    <message>
        <source>ends that match no piece we can lay</source>
        <translation>Enden, die zu keinem verlegbaren Gleisstück passen</translation>
    </message>
    <message>
        <source>a ) without its (</source>
        <translation>eine ) ohne ihre (</translation>
    </message>
    <message>
        <source>the pattern is too large</source>
        <translation>das Muster ist zu groß</translation>
    </message>
    <message>
        <source>lookahead is not supported</source>
        <translation>Vorausschau wird nicht unterstützt</translation>
    </message>
    <message>
        <source>a ( without its )</source>
        <translation>eine ( ohne ihre )</translation>
    </message>
    <message>
        <source>an anchor cannot repeat</source>
        <translation>ein Anker kann sich nicht wiederholen</translation>
    </message>
    <message>
        <source>a count in braces is malformed</source>
        <translation>eine Anzahl in geschweiften Klammern ist fehlerhaft</translation>
    </message>
    <message>
        <source>a \ at the end of the pattern</source>
        <translation>ein \ am Ende des Musters</translation>
    </message>
    <message>
        <source>\c needs a letter</source>
        <translation>\c braucht einen Buchstaben</translation>
    </message>
    <message>
        <source>\u above \u00ff is no single byte</source>
        <translation>\u über \u00ff ist kein einzelnes Byte</translation>
    </message>
    <message>
        <source>back-references are not supported</source>
        <translation>Rückverweise werden nicht unterstützt</translation>
    </message>
    <message>
        <source>a [ without its ]</source>
        <translation>eine [ ohne ihre ]</translation>
    </message>
    <message>
        <source>a range in brackets is malformed</source>
        <translation>ein Bereich in eckigen Klammern ist fehlerhaft</translation>
    </message>
    <message>
        <source>step %s %s to node %d</source>
        <translation type="vanished">Höhensprung %s %s zu Knoten %d</translation>
    </message>
    <message>
        <source>in</source>
        <translation type="vanished">in</translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="vanished">mm</translation>
    </message>
    <message>
        <source>and %s more %s, not listed</source>
        <translation type="vanished">und %s weitere: %s, nicht aufgeführt</translation>
    </message>
    <message>
        <source>node %d to node %d</source>
        <translation>Knoten %d bis Knoten %d</translation>
    </message>
    <message>
        <source>node %d</source>
        <translation>Knoten %d</translation>
    </message>
    <message>
        <source>Too steep: a step of %s from node %d to node %d</source>
        <translation>Zu steil: ein Höhensprung um %s von Knoten %d bis Knoten %d</translation>
    </message>
    <message>
        <source>Too steep: %s %% from node %d to node %d</source>
        <translation>Zu steil: %s %% von Knoten %d bis Knoten %d</translation>
    </message>
    <message>
        <source>Too low: node %d crosses node %d at %s, %s apart in height</source>
        <translation>Zu tief: Knoten %d kreuzt Knoten %d bei %s, %s Höhenabstand</translation>
    </message>
    <message>
        <source>Too close: node %d passes node %d at %s, %s apart, %s in height</source>
        <translation>Zu nah: Knoten %d passiert Knoten %d bei %s, %s Abstand, %s Höhenunterschied</translation>
    </message>
    <message>
        <source>Gap: node %d (z %s) misses node %d (z %s) by %s and %s°; Join can close it</source>
        <translation>Lücke: Knoten %d (z %s) verfehlt Knoten %d (z %s) um %s und %s°; Verbinden kann sie schließen</translation>
    </message>
    <message>
        <source>Height step: %s where node %d meets node %d%s</source>
        <translation type="vanished">Höhensprung: %s, wo Knoten %d auf Knoten %d trifft%s</translation>
    </message>
    <message>
        <source>, both at fixed heights</source>
        <translation type="vanished">, beide mit fester Höhe</translation>
    </message>
    <message>
        <source>Off the board: %s runs into a room wall</source>
        <translation>Außerhalb der Platte: %s stößt an eine Raumwand</translation>
    </message>
    <message>
        <source>Off the board: %s reaches %s %s</source>
        <translation type="vanished">Außerhalb der Platte: %s reicht %s %s</translation>
    </message>
    <message>
        <source>past the board&apos;s edge</source>
        <translation type="vanished">über den Plattenrand hinaus</translation>
    </message>
    <message>
        <source>into an opening</source>
        <translation type="vanished">in eine Öffnung</translation>
    </message>
    <message>
        <source>Near the edge: %s passes %s from %s</source>
        <translation type="vanished">Nahe am Rand: %s verläuft %s neben %s</translation>
    </message>
    <message>
        <source>%zu %s the track</source>
        <translation type="vanished">%zu %s das Gleis</translation>
    </message>
    <message>
        <source>join closes</source>
        <translation type="vanished">Verbindung schließt</translation>
    </message>
    <message>
        <source>joins close</source>
        <translation type="vanished">Verbindungen schließen</translation>
    </message>
    <message>
        <source>, %zu of them within the tolerance</source>
        <translation type="vanished">, %zu davon innerhalb der Toleranz</translation>
    </message>
    <message>
        <source>, %zu %s</source>
        <translation type="vanished">, %zu %s</translation>
    </message>
    <message>
        <source>height step</source>
        <translation type="vanished">Höhensprung</translation>
    </message>
    <message>
        <source>height steps</source>
        <translation type="vanished">Höhensprünge</translation>
    </message>
    <message>
        <source>, %zu off the board</source>
        <translation type="vanished">, %zu außerhalb der Platte</translation>
    </message>
    <message>
        <source>, %zu near the edge</source>
        <translation type="vanished">, %zu nahe am Rand</translation>
    </message>
    <message>
        <source>%zu %s found (%zu too steep, %zu too low or close, %zu %s%s); %s.</source>
        <translation type="vanished">%zu %s gefunden (%zu zu steil, %zu zu tief oder zu nah, %zu %s%s); %s.</translation>
    </message>
    <message>
        <source>problem</source>
        <translation type="vanished">Problem</translation>
    </message>
    <message>
        <source>problems</source>
        <translation type="vanished">Probleme</translation>
    </message>
    <message>
        <source>gap</source>
        <translation type="vanished">Lücke</translation>
    </message>
    <message>
        <source>gaps</source>
        <translation type="vanished">Lücken</translation>
    </message>
    <message>
        <source>Cannot save frame %s
%s</source>
        <translation>Der Rahmen %s kann nicht gespeichert werden
%s</translation>
    </message>
    <message>
        <source>Baseboard</source>
        <translation>Anlagenplatte</translation>
    </message>
    <message>
        <source>Load Frame</source>
        <translation>Rahmen laden</translation>
    </message>
    <message>
        <source>Frame files</source>
        <translation>Rahmendateien</translation>
    </message>
    <message>
        <source>Save Frame</source>
        <translation>Rahmen speichern</translation>
    </message>
    <message>
        <source>Choose at least one layer to export</source>
        <translation>Wählen Sie mindestens eine Ebene zum Exportieren</translation>
    </message>
    <message>
        <source>The resolution must be a whole number from %d to %d dpi</source>
        <translation>Die Auflösung muss eine ganze Zahl von %d bis %d dpi sein</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>no current node for align</source>
        <translation>kein aktueller Knoten zum Ausrichten</translation>
    </message>
    <message>
        <source>no shift node for align</source>
        <translation>kein Umschalt-Knoten zum Ausrichten</translation>
    </message>
    <message>
        <source>no hit node for align</source>
        <translation>kein gewählter Knoten zum Ausrichten</translation>
    </message>
    <message>
        <source>no flexible track in the library for align</source>
        <translation>kein Flexgleis in der Bibliothek zum Ausrichten</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Ausrichten</translation>
    </message>
    <message>
        <source>, closes on node %d by %s and %s°</source>
        <translation type="vanished">, schließt an Knoten %d bis auf %s und %s°</translation>
    </message>
    <message>
        <source>Lay Track</source>
        <translation>Gleis legen</translation>
    </message>
    <message>
        <source>Insert Track</source>
        <translation>Gleis einfügen</translation>
    </message>
    <message>
        <source>Change Track</source>
        <translation>Gleis ersetzen</translation>
    </message>
    <message>
        <source>Can&apos;t change to fewer nodes</source>
        <translation>Ersetzen durch ein Stück mit weniger Knoten nicht möglich</translation>
    </message>
    <message>
        <source>You must delete the branches first</source>
        <translation>Löschen Sie zuerst die Abzweige</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Tauschen</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Verdeckt</translation>
    </message>
    <message>
        <source>no current node for join</source>
        <translation>kein aktueller Knoten zum Verbinden</translation>
    </message>
    <message>
        <source>no hit node for join</source>
        <translation>kein gewählter Knoten zum Verbinden</translation>
    </message>
    <message>
        <source>Current &amp; Hit Node are the same node</source>
        <translation>Aktueller und gewählter Knoten sind derselbe Knoten</translation>
    </message>
    <message>
        <source>Join starts at an open end: node %d carries track already</source>
        <translation>Verbinden beginnt an einem offenen Ende: an Knoten %d liegt schon ein Gleis</translation>
    </message>
    <message>
        <source>no flexible track in the library for join</source>
        <translation>kein Flexgleis in der Bibliothek zum Verbinden</translation>
    </message>
    <message>
        <source>No join from node %d to node %d has the minimum radius %s: it would need a radius of %s</source>
        <translation>Keine Verbindung von Knoten %d zu Knoten %d hat den Mindestradius %s: sie bräuchte einen Radius von %s</translation>
    </message>
    <message>
        <source>No join from node %d reaches node %d: it lies behind the current node or faces away from it</source>
        <translation>Keine Verbindung von Knoten %d erreicht Knoten %d: er liegt hinter dem aktuellen Knoten oder zeigt von ihm weg</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Move Layer</source>
        <translation>Ebene verschieben</translation>
    </message>
    <message>
        <source>%d x %d pixels</source>
        <translation>%d x %d Pixel</translation>
    </message>
    <message>
        <source>%s x %s mm</source>
        <translation>%s x %s mm</translation>
    </message>
    <message>
        <source>%d sheets</source>
        <translation>%d Blätter</translation>
    </message>
    <message>
        <source>page %d:%d of %d:%d</source>
        <translation>Seite %d:%d von %d:%d</translation>
    </message>
    <message>
        <source>%zu piece names left out where they would overlap</source>
        <translation>%zu Gleisnamen ausgelassen, wo sie sich überdecken würden</translation>
    </message>
    <message>
        <source>Nothing to export to %s: the chosen layers hold no track</source>
        <translation>Nichts nach %s zu exportieren: die gewählten Ebenen enthalten keine Gleise</translation>
    </message>
    <message>
        <source>Cannot export %s: it would be %s; choose a smaller scale%s</source>
        <translation type="vanished">%s kann nicht exportiert werden: das ergäbe %s; wählen Sie einen kleineren Maßstab%s</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation type="vanished">Pixel</translation>
    </message>
    <message>
        <source> or a lower resolution</source>
        <translation type="vanished"> oder eine geringere Auflösung</translation>
    </message>
    <message>
        <source>Cannot export %s: the model would be %s, more than %s file holds</source>
        <translation type="vanished">%s kann nicht exportiert werden: das Modell hätte %s, mehr als %s-Datei fasst</translation>
    </message>
    <message>
        <source>a glTF</source>
        <translation type="vanished">eine glTF</translation>
    </message>
    <message>
        <source>an STL</source>
        <translation type="vanished">eine STL</translation>
    </message>
    <message>
        <source>Cannot write %s
%s</source>
        <translation>%s kann nicht geschrieben werden
%s</translation>
    </message>
    <message>
        <source>zero next node on %d</source>
        <translation>kein nächster Knoten an %d</translation>
    </message>
    <message>
        <source>error opening file</source>
        <translation>Fehler beim Öffnen der Datei</translation>
    </message>
    <message>
        <source>Can only paste to END node</source>
        <translation>Einfügen nur an einem offenen Ende möglich</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Load error</source>
        <translation>Ladefehler</translation>
    </message>
    <message>
        <source>Nothing to paste: copy or cut some track first</source>
        <translation>Nichts einzufügen: kopieren oder schneiden Sie zuerst Gleise aus</translation>
    </message>
    <message>
        <source>Open Layout</source>
        <translation>Gleisplan öffnen</translation>
    </message>
    <message>
        <source>Layout files</source>
        <translation>Gleisplandateien</translation>
    </message>
    <message>
        <source>Load track</source>
        <translation>Gleisbibliothek laden</translation>
    </message>
    <message>
        <source>Track files</source>
        <translation>Gleisdateien</translation>
    </message>
    <message>
        <source>Save Layout</source>
        <translation>Gleisplan speichern</translation>
    </message>
    <message>
        <source>Save List</source>
        <translation>Liste speichern</translation>
    </message>
    <message>
        <source>List files</source>
        <translation>Listendateien</translation>
    </message>
    <message>
        <source>Cannot save layout %s
%s</source>
        <translation>Der Gleisplan %s kann nicht gespeichert werden
%s</translation>
    </message>
    <message>
        <source>File load error%s%s</source>
        <translation type="vanished">Fehler beim Laden der Datei%s%s</translation>
    </message>
    <message>
        <source>unexpected ZERO next track</source>
        <translation>unerwartet kein nächstes Gleis</translation>
    </message>
    <message>
        <source>the paste record (P) comes before the count record (+)</source>
        <translation>der Einfügedatensatz (P) steht vor dem Zähldatensatz (+)</translation>
    </message>
    <message>
        <source>the paste record (P) names node %ld, beyond the count %ld</source>
        <translation>der Einfügedatensatz (P) nennt den Knoten %ld, jenseits der Anzahl %ld</translation>
    </message>
    <message>
        <source>the count record (+) holds a negative count: %ld</source>
        <translation>der Zähldatensatz (+) enthält eine negative Anzahl: %ld</translation>
    </message>
    <message>
        <source>the count record (+) names %ld nodes</source>
        <translation>der Zähldatensatz (+) nennt %ld Knoten</translation>
    </message>
    <message>
        <source>the layer record (@) comes before the count record (+)</source>
        <translation>der Ebenendatensatz (@) steht vor dem Zähldatensatz (+)</translation>
    </message>
    <message>
        <source>the layer number %ld is not one of 1 to %d</source>
        <translation>die Ebenennummer %ld liegt nicht zwischen 1 und %d</translation>
    </message>
    <message>
        <source>the root node %ld of layer %ld is beyond the count %ld</source>
        <translation>der Wurzelknoten %ld der Ebene %ld liegt jenseits der Anzahl %ld</translation>
    </message>
    <message>
        <source>no node record gives the root node %ld of layer %d</source>
        <translation>kein Knotendatensatz gibt den Wurzelknoten %ld der Ebene %d an</translation>
    </message>
    <message>
        <source>the %c record comes before the count record (+)</source>
        <translation>der Datensatz %c steht vor dem Zähldatensatz (+)</translation>
    </message>
    <message>
        <source>the %c record names node %ld</source>
        <translation>der Datensatz %c nennt den Knoten %ld</translation>
    </message>
    <message>
        <source>the %c record names node %ld, beyond the count %ld</source>
        <translation>der Datensatz %c nennt den Knoten %ld, jenseits der Anzahl %ld</translation>
    </message>
    <message>
        <source>the %c record names node %ld, which no node record gave before it</source>
        <translation>der Datensatz %c nennt den Knoten %ld, den vorher kein Knotendatensatz angab</translation>
    </message>
    <message>
        <source>the node record has no track name in double quotes</source>
        <translation>der Knotendatensatz hat keinen Gleisnamen in doppelten Anführungszeichen</translation>
    </message>
    <message>
        <source>the node record comes before the count record (+)</source>
        <translation>der Knotendatensatz steht vor dem Zähldatensatz (+)</translation>
    </message>
    <message>
        <source>the node number %ld is beyond the count %ld</source>
        <translation>die Knotennummer %ld liegt jenseits der Anzahl %ld</translation>
    </message>
    <message>
        <source>the track library %s has no piece &quot;%s&quot; of variant %d</source>
        <translation>die Gleisbibliothek %s hat kein Gleisstück „%s“ der Variante %d</translation>
    </message>
    <message>
        <source>node %ld follows no earlier piece or layer record (a broken link)</source>
        <translation>Knoten %ld folgt keinem früheren Gleis- oder Ebenendatensatz (ein gebrochener Verweis)</translation>
    </message>
    <message>
        <source>node %ld is given a second time</source>
        <translation>Knoten %ld ist ein zweites Mal angegeben</translation>
    </message>
    <message>
        <source>the node records give more than %d nodes</source>
        <translation>die Knotendatensätze geben mehr als %d Knoten an</translation>
    </message>
    <message>
        <source>the piece of node %ld leads on to node %ld, beyond the count %ld</source>
        <translation>das Gleisstück von Knoten %ld führt zu Knoten %ld, jenseits der Anzahl %ld</translation>
    </message>
    <message>
        <source>a bent flexible piece has the radius 0</source>
        <translation>ein gebogenes Flexgleis hat den Radius 0</translation>
    </message>
    <message>
        <source>a flexible piece turns more than %d times</source>
        <translation>ein Flexgleis dreht sich mehr als %d-mal</translation>
    </message>
    <message>
        <source>an end of a piece leads on to a node that no record gives (a broken link)</source>
        <translation>ein Ende eines Gleisstücks führt zu einem Knoten, den kein Datensatz angibt (ein gebrochener Verweis)</translation>
    </message>
    <message>
        <source>%ld ends of pieces lead on to nodes that no record gives (broken links)</source>
        <translation>%ld Enden von Gleisstücken führen zu Knoten, die kein Datensatz angibt (gebrochene Verweise)</translation>
    </message>
    <message>
        <source>the file holds %zu nodes, and %ld layers need a root of their own beside them</source>
        <translation>die Datei enthält %zu Knoten, und %ld Ebenen brauchen daneben eine eigene Wurzel</translation>
    </message>
    <message>
        <source>Too many nodes in file: a layout holds at most %d
%s</source>
        <translation>Zu viele Knoten in der Datei: ein Gleisplan fasst höchstens %d
%s</translation>
    </message>
    <message>
        <source>File too large: %s
%s</source>
        <translation>Datei zu groß: %s
%s</translation>
    </message>
    <message>
        <source>zero node</source>
        <translation>Nullknoten</translation>
    </message>
    <message>
        <source>this-&gt;prev-&gt;next!=this</source>
        <translation>this-&gt;prev-&gt;next!=this</translation>
    </message>
    <message>
        <source>Cannot save track list %s
%s</source>
        <translation>Die Gleisliste %s kann nicht gespeichert werden
%s</translation>
    </message>
    <message>
        <source>the folder is read-only, so %s cannot be replaced safely</source>
        <translation>der Ordner ist schreibgeschützt, daher kann %s nicht sicher ersetzt werden</translation>
    </message>
    <message>
        <source>no permission to replace %s</source>
        <translation>keine Berechtigung, %s zu ersetzen</translation>
    </message>
    <message>
        <source>no permission to write %s</source>
        <translation>keine Berechtigung, %s zu schreiben</translation>
    </message>
    <message>
        <source>%s is a folder</source>
        <translation>%s ist ein Ordner</translation>
    </message>
    <message>
        <source>%s is not a plain file</source>
        <translation>%s ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the links to %s go round in a circle</source>
        <translation>die Verknüpfungen zu %s bilden einen Kreis</translation>
    </message>
    <message>
        <source>%s is in use</source>
        <translation>%s wird gerade benutzt</translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation>das System nannte keinen Grund</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>das Speicherkontingent ist aufgebraucht</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the file would be too large</source>
        <translation>die Datei würde zu groß werden</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>der Datenträger meldete einen Fehler</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>der Ordner ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>der Name ist zu lang</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>zu viele Dateien sind geöffnet</translation>
    </message>
    <message>
        <source>Number out of range
%s</source>
        <translation>Zahl außerhalb des Bereichs
%s</translation>
    </message>
    <message>
        <source>positions must be whole numbers from %.0f to %.0f, each once</source>
        <translation>Positionen müssen ganze Zahlen von %.0f bis %.0f sein, jede einmal</translation>
    </message>
    <message>
        <source>positions must be whole numbers from 0 to %.0f, each once</source>
        <translation>Positionen müssen ganze Zahlen von 0 bis %.0f sein, jede einmal</translation>
    </message>
    <message>
        <source>a step of %g degrees gives no tracks</source>
        <translation>ein Teilungswinkel von %g Grad ergibt keine Gleise</translation>
    </message>
    <message>
        <source>a step of %g degrees gives %.0f tracks</source>
        <translation>ein Teilungswinkel von %g Grad ergibt %.0f Gleise</translation>
    </message>
    <message>
        <source>an end of the piece lies more than %s mm from its start</source>
        <translation>ein Ende des Gleisstücks liegt mehr als %s mm von seinem Anfang entfernt</translation>
    </message>
    <message>
        <source>Unknown track type %s
line %d, file %s
%s</source>
        <translation>Unbekannter Gleistyp %s
Zeile %d, Datei %s
%s</translation>
    </message>
    <message>
        <source>Missing track name
line %d, file %s</source>
        <translation>Gleisname fehlt
Zeile %d, Datei %s</translation>
    </message>
    <message>
        <source>Unknown track type %s
line %d, file %s</source>
        <translation>Unbekannter Gleistyp %s
Zeile %d, Datei %s</translation>
    </message>
    <message>
        <source>Too many types
%s</source>
        <translation>Zu viele Gleistypen
%s</translation>
    </message>
    <message>
        <source>a library holds at most %d rows, and %zu %s from this line to the end of the file %s left out</source>
        <translation type="vanished">eine Bibliothek fasst höchstens %d Einträge, und %zu %s ab dieser Zeile bis zum Dateiende %s ausgelassen</translation>
    </message>
    <message>
        <source>row</source>
        <translation type="vanished">Eintrag</translation>
    </message>
    <message>
        <source>rows</source>
        <translation type="vanished">Einträge</translation>
    </message>
    <message>
        <source>is</source>
        <translation type="vanished">wird</translation>
    </message>
    <message>
        <source>are</source>
        <translation type="vanished">werden</translation>
    </message>
    <message>
        <source>Missing file: roco-n.trk</source>
        <translation>Datei fehlt: roco-n.trk</translation>
    </message>
    <message>
        <source>File not found: %s</source>
        <translation>Datei nicht gefunden: %s</translation>
    </message>
    <message>
        <source>the track library %s that the layout names needs %zu rows, and a library holds at most %d</source>
        <translation>die Gleisbibliothek %s, die der Gleisplan nennt, braucht %zu Einträge, und eine Bibliothek fasst höchstens %d</translation>
    </message>
    <message>
        <source>node %d: %s
</source>
        <translation>Knoten %d: %s
</translation>
    </message>
    <message>
        <source>%s is not a node of the layout
</source>
        <translation>%s ist kein Knoten des Gleisplans
</translation>
    </message>
    <message>
        <source>layer %d has no root
</source>
        <translation>Ebene %d hat keine Wurzel
</translation>
    </message>
    <message>
        <source>Too many nodes: a layout holds at most %d</source>
        <translation>Zu viele Knoten: ein Gleisplan fasst höchstens %d</translation>
    </message>
    <message>
        <source>Null track pointer</source>
        <translation>Leerer Gleiszeiger</translation>
    </message>
    <message>
        <source>Overview: %d sheets</source>
        <translation>Übersicht: %d Blätter</translation>
    </message>
    <message>
        <source>, %d left out (crossed)</source>
        <translation>, %d ausgelassen (durchgestrichen)</translation>
    </message>
    <message>
        <source>page %d:%d</source>
        <translation>Seite %d:%d</translation>
    </message>
    <message>
        <source>overview of %d:%d
</source>
        <translation>Übersicht von %d:%d
</translation>
    </message>
    <message>
        <source>%lld pages will be printed. Continue?</source>
        <translation>Es werden %lld Seiten gedruckt. Fortfahren?</translation>
    </message>
    <message>
        <source>Cannot print
%s</source>
        <translation>Drucken nicht möglich
%s</translation>
    </message>
    <message>
        <source>cannot print: the printer could not be started</source>
        <translation>Drucken nicht möglich: der Drucker ließ sich nicht starten</translation>
    </message>
    <message>
        <source>sheet</source>
        <translation type="vanished">Blatt</translation>
    </message>
    <message>
        <source>sheets</source>
        <translation type="vanished">Blätter</translation>
    </message>
    <message>
        <source>, %d left out</source>
        <translation type="vanished">, %d ausgelassen</translation>
    </message>
    <message>
        <source>page %d:%d left out</source>
        <translation>Seite %d:%d ausgelassen</translation>
    </message>
    <message>
        <source>page %d:%d: cut here, lay this sheet over it</source>
        <translation>Seite %d:%d: hier schneiden, dieses Blatt darüberlegen</translation>
    </message>
    <message>
        <source>page %d:%d lies over this strip</source>
        <translation>Seite %d:%d liegt über diesem Streifen</translation>
    </message>
    <message>
        <source>Too many nodes</source>
        <translation>Zu viele Knoten</translation>
    </message>
    <message>
        <source>Too few corners: shape %d needs at least %s</source>
        <translation type="vanished">Zu wenige Ecken: die Form %d braucht mindestens %s</translation>
    </message>
    <message>
        <source>three</source>
        <translation type="vanished">drei</translation>
    </message>
    <message>
        <source>two</source>
        <translation type="vanished">zwei</translation>
    </message>
    <message>
        <source>Number out of range: corner %d of shape %d lies beyond %s mm from the origin</source>
        <translation>Zahl außerhalb des Bereichs: Ecke %d der Form %d liegt weiter als %s mm vom Ursprung</translation>
    </message>
    <message>
        <source>Too many corners: the board takes %d frame elements, and a frame holds at most %d</source>
        <translation>Zu viele Ecken: die Platte belegt %d Rahmenelemente, und ein Rahmen fasst höchstens %d</translation>
    </message>
    <message>
        <source>Unknown tag type %s
line %d, file %s
%s</source>
        <translation>Unbekannter Elementtyp %s
Zeile %d, Datei %s
%s</translation>
    </message>
    <message>
        <source>Unknown tag type %s
line %d, file %s</source>
        <translation>Unbekannter Elementtyp %s
Zeile %d, Datei %s</translation>
    </message>
    <message>
        <source>the frame&apos;s line leads beyond %s mm from the origin</source>
        <translation>die Linie des Rahmens reicht weiter als %s mm vom Ursprung</translation>
    </message>
    <message>
        <source>too many elements in frame
%s</source>
        <translation>zu viele Elemente im Rahmen
%s</translation>
    </message>
    <message>
        <source>a frame holds at most %d elements</source>
        <translation>ein Rahmen fasst höchstens %d Elemente</translation>
    </message>
    <message>
        <source>Missing file: default.frm</source>
        <translation>Datei fehlt: default.frm</translation>
    </message>
    <message>
        <source>Node: NONE</source>
        <translation>Knoten: KEINER</translation>
    </message>
    <message>
        <source>Layer %d, Node %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Track %s %s</source>
        <translation>Ebene %d, Knoten %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Gleis %s %s</translation>
    </message>
    <message>
        <source>Node %d-%d, Distance=%s x=%s y=%s z=%s a=%s</source>
        <translation>Knoten %d-%d, Abstand=%s x=%s y=%s z=%s a=%s</translation>
    </message>
    <message>
        <source>Scale: %s %s, Offset: %s %s</source>
        <translation>Maßstab: %s %s, Versatz: %s %s</translation>
    </message>
    <message>
        <source>Extent: %s:%s:%s %s:%s:%s</source>
        <translation>Ausdehnung: %s:%s:%s %s:%s:%s</translation>
    </message>
    <message>
        <source>the first track&apos;s start</source>
        <translation>dem Anfang des ersten Gleises</translation>
    </message>
    <message>
        <source>the first track&apos;s end</source>
        <translation>dem Ende des ersten Gleises</translation>
    </message>
    <message>
        <source>the second track&apos;s start</source>
        <translation>dem Anfang des zweiten Gleises</translation>
    </message>
    <message>
        <source>the second track&apos;s end</source>
        <translation>dem Ende des zweiten Gleises</translation>
    </message>
    <message>
        <source>its start</source>
        <translation>seinem Anfang</translation>
    </message>
    <message>
        <source>its end</source>
        <translation>seinem Ende</translation>
    </message>
    <message>
        <source>the points</source>
        <translation>der Weichenspitze</translation>
    </message>
    <message>
        <source>the straight end</source>
        <translation>dem geraden Ende</translation>
    </message>
    <message>
        <source>the diverging end</source>
        <translation>dem abzweigenden Ende</translation>
    </message>
    <message>
        <source>the left end</source>
        <translation>dem linken Ende</translation>
    </message>
    <message>
        <source>the right end</source>
        <translation>dem rechten Ende</translation>
    </message>
    <message>
        <source>the end of the first route</source>
        <translation>dem Ende des ersten Fahrwegs</translation>
    </message>
    <message>
        <source>the end of the second route</source>
        <translation>dem Ende des zweiten Fahrwegs</translation>
    </message>
    <message>
        <source>the end of the third route</source>
        <translation>dem Ende des dritten Fahrwegs</translation>
    </message>
    <message>
        <source>the end of the first branch</source>
        <translation>dem Ende des ersten Zweigs</translation>
    </message>
    <message>
        <source>the end of the second branch</source>
        <translation>dem Ende des zweiten Zweigs</translation>
    </message>
    <message>
        <source>%s, entered at %s</source>
        <translation>%s, angesetzt an %s</translation>
    </message>
    <message>
        <source>%s, entered at end %d</source>
        <translation>%s, angesetzt an Ende %d</translation>
    </message>
    <message>
        <source>article number %s</source>
        <translation>Artikelnummer %s</translation>
    </message>
    <message>
        <source>bad number, %s</source>
        <translation>ungültige Zahl, %s</translation>
    </message>
    <message>
        <source>geometry differs by %s mm</source>
        <translation>Geometrie weicht um %s mm ab</translation>
    </message>
    <message>
        <source>geometry differs by %s°</source>
        <translation>Geometrie weicht um %s° ab</translation>
    </message>
    <message>
        <source>cannot read: %s</source>
        <translation>nicht lesbar: %s</translation>
    </message>
    <message>
        <source>not a catalogue: %s</source>
        <translation>kein Katalog: %s</translation>
    </message>
    <message>
        <source>groups nest more than %d deep</source>
        <translation>Gruppen sind mehr als %d Ebenen tief verschachtelt</translation>
    </message>
    <message>
        <source>nothing to repeat before %c</source>
        <translation>nichts zu wiederholen vor %c</translation>
    </message>
    <message>
        <source>a count above %d</source>
        <translation>eine Anzahl über %d</translation>
    </message>
    <message>
        <source>\%c needs %zu hex digits</source>
        <translation>\%c braucht %zu Hexadezimalziffern</translation>
    </message>
    <message>
        <source>no class [:%s:]</source>
        <translation>keine Klasse [:%s:]</translation>
    </message>
    <message>
        <source>line %d: %s</source>
        <translation>Zeile %d: %s</translation>
    </message>
    <message>
        <source>line %d: the record has no header</source>
        <translation>Zeile %d: der Datensatz hat keinen Kopf</translation>
    </message>
    <message>
        <source>line %d: the quote around the record&apos;s header is not closed</source>
        <translation>Zeile %d: das Anführungszeichen um den Kopf des Datensatzes ist nicht geschlossen</translation>
    </message>
    <message>
        <source>line %d: a number is missing</source>
        <translation>Zeile %d: eine Zahl fehlt</translation>
    </message>
    <message>
        <source>holds a NUL byte</source>
        <translation>enthält ein NUL-Byte</translation>
    </message>
    <message>
        <source>holds no TURNOUT record</source>
        <translation>enthält keinen TURNOUT-Datensatz</translation>
    </message>
    <message>
        <source>No problems found; %s.</source>
        <translation>Keine Probleme gefunden; %s.</translation>
    </message>
    <message>
        <source>a number is too large: %s</source>
        <translation>eine Zahl ist zu groß: %s</translation>
    </message>
    <message>
        <source>a number is not a number: %s</source>
        <translation>eine Zahl ist keine Zahl: %s</translation>
    </message>
    <message>
        <source>a number has text after it: %s</source>
        <translation>auf eine Zahl folgt Text: %s</translation>
    </message>
    <message>
        <source>the track library %s that the layout names cannot be found</source>
        <translation>die Gleisbibliothek %s, die der Gleisplan nennt, ist nicht zu finden</translation>
    </message>
    <message>
        <source>the frame file %s that the layout names cannot be found</source>
        <translation>die Rahmendatei %s, die der Gleisplan nennt, ist nicht zu finden</translation>
    </message>
    <message>
        <source>the line is no record of a layout file: %s</source>
        <translation>die Zeile ist kein Datensatz einer Gleisplandatei: %s</translation>
    </message>
    <message>
        <source>the length of a flexible piece is negative: %s</source>
        <translation>die Länge eines Flexgleises ist negativ: %s</translation>
    </message>
    <message>
        <source>the radius of a flexible piece is below %s mm: %s</source>
        <translation>der Radius eines Flexgleises liegt unter %s mm: %s</translation>
    </message>
    <message>
        <source>a bent flexible piece lacks its radius or its length</source>
        <translation>einem gebogenen Flexgleis fehlt der Radius oder die Länge</translation>
    </message>
    <message>
        <source>the track library is named after the first nodes; its record ($) must come before them</source>
        <translation>die Gleisbibliothek ist erst nach den ersten Knoten genannt; ihr Datensatz ($) muss davor stehen</translation>
    </message>
    <message>
        <source>the line cannot be read</source>
        <translation>die Zeile ist nicht lesbar</translation>
    </message>
    <message>
        <source>cannot save: %s</source>
        <translation>Speichern nicht möglich: %s</translation>
    </message>
    <message>
        <source>a number is infinite: %s</source>
        <translation>eine Zahl ist unendlich: %s</translation>
    </message>
    <message>
        <source>a number is written in hexadecimal: %s</source>
        <translation>eine Zahl ist hexadezimal geschrieben: %s</translation>
    </message>
    <message>
        <source>a number is beyond the range -%s to %s: %s</source>
        <translation>eine Zahl liegt außerhalb des Bereichs -%s bis %s: %s</translation>
    </message>
    <message>
        <source>the file is larger than the %zu MB that this kind of file may have</source>
        <translation>die Datei ist größer als die %zu MB, die diese Art Datei haben darf</translation>
    </message>
    <message>
        <source>the file cannot be read: %s</source>
        <translation>die Datei ist nicht lesbar: %s</translation>
    </message>
    <message>
        <source>it is a folder, a device or a pipe, not a file</source>
        <translation>es ist ein Ordner, ein Gerät oder eine Pipe, keine Datei</translation>
    </message>
    <message>
        <source>the file is not there</source>
        <translation>die Datei ist nicht vorhanden</translation>
    </message>
    <message>
        <source>the file may not be read (permission denied)</source>
        <translation>die Datei darf nicht gelesen werden (keine Berechtigung)</translation>
    </message>
    <message>
        <source>step %s in to node %d</source>
        <translation>Höhensprung %s in zu Knoten %d</translation>
    </message>
    <message>
        <source>step %s mm to node %d</source>
        <translation>Höhensprung %s mm zu Knoten %d</translation>
    </message>
    <message>
        <source>height (in)</source>
        <translation>Höhe (in)</translation>
    </message>
    <message>
        <source>height (mm)</source>
        <translation>Höhe (mm)</translation>
    </message>
    <message>
        <source>station (in)</source>
        <translation>Gleislänge (in)</translation>
    </message>
    <message>
        <source>station (mm)</source>
        <translation>Gleislänge (mm)</translation>
    </message>
    <message>
        <source>and %s more too steep, not listed</source>
        <translation>und %s weitere zu steil, nicht aufgeführt</translation>
    </message>
    <message>
        <source>and %s more too low or close, not listed</source>
        <translation>und %s weitere zu tief oder zu nah, nicht aufgeführt</translation>
    </message>
    <message>
        <source>and %s more gap, not listed</source>
        <translation>und %s weitere Lücke, nicht aufgeführt</translation>
    </message>
    <message>
        <source>and %s more gaps, not listed</source>
        <translation>und %s weitere Lücken, nicht aufgeführt</translation>
    </message>
    <message>
        <source>Height step: %s where node %d meets node %d, both at fixed heights</source>
        <translation>Höhensprung: %s, wo Knoten %d auf Knoten %d trifft, beide mit fester Höhe</translation>
    </message>
    <message>
        <source>Height step: %s where node %d meets node %d</source>
        <translation>Höhensprung: %s, wo Knoten %d auf Knoten %d trifft</translation>
    </message>
    <message>
        <source>and %s more height step, not listed</source>
        <translation>und %s weiterer Höhensprung, nicht aufgeführt</translation>
    </message>
    <message>
        <source>and %s more height steps, not listed</source>
        <translation>und %s weitere Höhensprünge, nicht aufgeführt</translation>
    </message>
    <message>
        <source>Off the board: %s reaches %s past the board&apos;s edge</source>
        <translation>Außerhalb der Platte: %s reicht %s über den Plattenrand hinaus</translation>
    </message>
    <message>
        <source>Off the board: %s reaches %s into an opening</source>
        <translation>Außerhalb der Platte: %s reicht %s in eine Öffnung</translation>
    </message>
    <message>
        <source>and %s more off the board, not listed</source>
        <translation>und %s weitere außerhalb der Platte, nicht aufgeführt</translation>
    </message>
    <message>
        <source>and %s more near the edge, not listed</source>
        <translation>und %s weitere nahe am Rand, nicht aufgeführt</translation>
    </message>
    <message>
        <source>%zu join closes the track</source>
        <translation>%zu Verbindung schließt das Gleis</translation>
    </message>
    <message>
        <source>%zu joins close the track</source>
        <translation>%zu Verbindungen schließen das Gleis</translation>
    </message>
    <message>
        <source>%zu join closes the track within the tolerance</source>
        <translation>%zu Verbindung schließt das Gleis innerhalb der Toleranz</translation>
    </message>
    <message>
        <source>%zu joins close the track, %zu of them within the tolerance</source>
        <translation>%zu Verbindungen schließen das Gleis, %zu davon innerhalb der Toleranz</translation>
    </message>
    <message>
        <source>%zu too steep</source>
        <translation>%zu zu steil</translation>
    </message>
    <message>
        <source>%zu too low or close</source>
        <translation>%zu zu tief oder zu nah</translation>
    </message>
    <message>
        <source>%zu gap</source>
        <translation>%zu Lücke</translation>
    </message>
    <message>
        <source>%zu gaps</source>
        <translation>%zu Lücken</translation>
    </message>
    <message>
        <source>%zu height step</source>
        <translation>%zu Höhensprung</translation>
    </message>
    <message>
        <source>%zu height steps</source>
        <translation>%zu Höhensprünge</translation>
    </message>
    <message>
        <source>%zu off the board</source>
        <translation>%zu außerhalb der Platte</translation>
    </message>
    <message>
        <source>%zu near the edge</source>
        <translation>%zu nahe am Rand</translation>
    </message>
    <message>
        <source>%zu problem found (%s); %s.</source>
        <translation>%zu Problem gefunden (%s); %s.</translation>
    </message>
    <message>
        <source>%zu problems found (%s); %s.</source>
        <translation>%zu Probleme gefunden (%s); %s.</translation>
    </message>
    <message>
        <source>no join closes the track</source>
        <translation>keine Verbindung schließt das Gleis</translation>
    </message>
    <message>
        <source>no open end meets another node</source>
        <translation>kein offenes Ende trifft auf einen anderen Knoten</translation>
    </message>
    <message>
        <source>Near the edge: %s passes %s from the board&apos;s edge</source>
        <translation>Nahe am Rand: %s verläuft %s neben dem Plattenrand</translation>
    </message>
    <message>
        <source>Near the edge: %s passes %s from an opening&apos;s edge</source>
        <translation>Nahe am Rand: %s verläuft %s neben dem Rand einer Öffnung</translation>
    </message>
    <message>
        <source>Near the edge: %s passes %s from a room wall</source>
        <translation>Nahe am Rand: %s verläuft %s neben einer Raumwand</translation>
    </message>
    <message>
        <source>Cannot export %s: it would be %s; choose a smaller scale or a lower resolution</source>
        <translation>%s kann nicht exportiert werden: das ergäbe %s; wählen Sie einen kleineren Maßstab oder eine geringere Auflösung</translation>
    </message>
    <message>
        <source>Cannot export %s: it would be %s; choose a smaller scale</source>
        <translation>%s kann nicht exportiert werden: das ergäbe %s; wählen Sie einen kleineren Maßstab</translation>
    </message>
    <message>
        <source>Cannot export %s: the model would be %s, more than a glTF file holds</source>
        <translation>%s kann nicht exportiert werden: das Modell hätte %s, mehr als eine glTF-Datei fasst</translation>
    </message>
    <message>
        <source>Cannot export %s: the model would be %s, more than an STL file holds</source>
        <translation>%s kann nicht exportiert werden: das Modell hätte %s, mehr als eine STL-Datei fasst</translation>
    </message>
    <message>
        <source>File load error</source>
        <translation>Fehler beim Laden der Datei</translation>
    </message>
    <message>
        <source>File load error
%s</source>
        <translation>Fehler beim Laden der Datei
%s</translation>
    </message>
    <message>
        <source>a library holds at most %d rows, and %zu row from this line to the end of the file is left out</source>
        <translation>eine Bibliothek fasst höchstens %d Einträge, und %zu Eintrag ab dieser Zeile bis zum Dateiende wird ausgelassen</translation>
    </message>
    <message>
        <source>a library holds at most %d rows, and %zu rows from this line to the end of the file are left out</source>
        <translation>eine Bibliothek fasst höchstens %d Einträge, und %zu Einträge ab dieser Zeile bis zum Dateiende werden ausgelassen</translation>
    </message>
    <message>
        <source>%d sheet, %d left out</source>
        <translation>%d Blatt, %d ausgelassen</translation>
    </message>
    <message>
        <source>%d sheet</source>
        <translation>%d Blatt</translation>
    </message>
    <message>
        <source>%d sheets, %d left out, and an overview</source>
        <translation>%d Blätter, %d ausgelassen, und eine Übersicht</translation>
    </message>
    <message>
        <source>%d sheets and an overview</source>
        <translation>%d Blätter und eine Übersicht</translation>
    </message>
    <message>
        <source>%d sheets, %d left out</source>
        <translation>%d Blätter, %d ausgelassen</translation>
    </message>
    <message>
        <source>Too few corners: shape %d needs at least three</source>
        <translation>Zu wenige Ecken: die Form %d braucht mindestens drei</translation>
    </message>
    <message>
        <source>Too few corners: shape %d needs at least two</source>
        <translation>Zu wenige Ecken: die Form %d braucht mindestens zwei</translation>
    </message>
    <message>
        <source>Layer %d, Node %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Track %s %s, closes on node %d by %s and %s°</source>
        <translation>Ebene %d, Knoten %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Gleis %s %s, schließt an Knoten %d bis auf %s und %s°</translation>
    </message>
    <message>
        <source>Layer %d, Node %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Track %s %s fixed</source>
        <translation>Ebene %d, Knoten %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Gleis %s %s (Höhe fest)</translation>
    </message>
    <message>
        <source>Layer %d, Node %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Track %s %s fixed, closes on node %d by %s and %s°</source>
        <translation>Ebene %d, Knoten %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Gleis %s %s (Höhe fest), schließt an Knoten %d bis auf %s und %s°</translation>
    </message>
    <message>
        <source>Layer %d, Node %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Track %s %s r=%s</source>
        <translation>Ebene %d, Knoten %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Gleis %s %s r=%s</translation>
    </message>
    <message>
        <source>Layer %d, Node %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Track %s %s r=%s, closes on node %d by %s and %s°</source>
        <translation>Ebene %d, Knoten %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Gleis %s %s r=%s, schließt an Knoten %d bis auf %s und %s°</translation>
    </message>
    <message>
        <source>Layer %d, Node %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Track %s %s r=%s fixed</source>
        <translation>Ebene %d, Knoten %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Gleis %s %s r=%s (Höhe fest)</translation>
    </message>
    <message>
        <source>Layer %d, Node %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Track %s %s r=%s fixed, closes on node %d by %s and %s°</source>
        <translation>Ebene %d, Knoten %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Gleis %s %s r=%s (Höhe fest), schließt an Knoten %d bis auf %s und %s°</translation>
    </message>
    <message>
        <source>Layer %d, Node %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Track %s %s r=%s to %s</source>
        <translation>Ebene %d, Knoten %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Gleis %s %s r=%s bis %s</translation>
    </message>
    <message>
        <source>Layer %d, Node %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Track %s %s r=%s to %s, closes on node %d by %s and %s°</source>
        <translation>Ebene %d, Knoten %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Gleis %s %s r=%s bis %s, schließt an Knoten %d bis auf %s und %s°</translation>
    </message>
    <message>
        <source>Layer %d, Node %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Track %s %s r=%s to %s fixed</source>
        <translation>Ebene %d, Knoten %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Gleis %s %s r=%s bis %s (Höhe fest)</translation>
    </message>
    <message>
        <source>Layer %d, Node %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Track %s %s r=%s to %s fixed, closes on node %d by %s and %s°</source>
        <translation>Ebene %d, Knoten %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Gleis %s %s r=%s bis %s (Höhe fest), schließt an Knoten %d bis auf %s und %s°</translation>
    </message>
    <message>
        <source>Layer %d, Node %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Track %s, closes on node %d by %s and %s°</source>
        <translation>Ebene %d, Knoten %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Gleis %s, schließt an Knoten %d bis auf %s und %s°</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>PDF files</source>
        <translation>PDF-Dateien</translation>
    </message>
    <message>
        <source>Poster PDF on A4 sheets</source>
        <translation>Poster-PDF auf A4-Blättern</translation>
    </message>
    <message>
        <source>Poster PDF on A3 sheets</source>
        <translation>Poster-PDF auf A3-Blättern</translation>
    </message>
    <message>
        <source>SVG files</source>
        <translation>SVG-Dateien</translation>
    </message>
    <message>
        <source>PNG files</source>
        <translation>PNG-Dateien</translation>
    </message>
    <message>
        <source>CSV parts lists</source>
        <translation>CSV-Stücklisten</translation>
    </message>
    <message>
        <source>glTF 3D models</source>
        <translation>glTF-3D-Modelle</translation>
    </message>
    <message>
        <source>STL 3D models</source>
        <translation>STL-3D-Modelle</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>ExportBox</name>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Maßstab</translation>
    </message>
    <message>
        <source>Fit to one &amp;page</source>
        <translation>Auf eine &amp;Seite einpassen</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Ebenen</translation>
    </message>
    <message>
        <source>Layer &amp;%1</source>
        <translation>Ebene &amp;%1</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Gleis</translation>
    </message>
    <message>
        <source>Ra&amp;ils and sleepers</source>
        <translation>Schie&amp;nen und Schwellen</translation>
    </message>
    <message>
        <source>Piece &amp;names</source>
        <translation>&amp;Gleisnamen</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Raster</translation>
    </message>
    <message>
        <source>&amp;Frame</source>
        <translation>R&amp;ahmen</translation>
    </message>
    <message>
        <source>&amp;Resolution (dpi)</source>
        <translation>A&amp;uflösung (dpi)</translation>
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
        <source>Sheets: %1</source>
        <translation>Blätter: %1</translation>
    </message>
</context>
<context>
    <name>FlexBox</name>
    <message>
        <source>Flexible Length</source>
        <translation>Flexgleislänge</translation>
    </message>
    <message>
        <source>&amp;Length</source>
        <translation>&amp;Länge</translation>
    </message>
    <message>
        <source>&amp;Radius (0 straight, below 0 right)</source>
        <translation>Ra&amp;dius (0 gerade, unter 0 rechts)</translation>
    </message>
    <message>
        <source>&amp;Easement: the radius changes evenly</source>
        <translation>Übergangs&amp;bogen: der Radius ändert sich gleichmäßig</translation>
    </message>
    <message>
        <source>&amp;From radius (0 straight)</source>
        <translation>&amp;Anfangsradius (0 gerade)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Calc</source>
        <translation>&amp;Rechnen</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>&amp;Mehr...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>GotoBox</name>
    <message>
        <source>Goto Node</source>
        <translation>Gehe zu Knoten</translation>
    </message>
    <message>
        <source>Node number</source>
        <translation>Knotennummer</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>GuideWindow</name>
    <message>
        <source>Ferrovel - Keys and Mouse</source>
        <translation>Ferrovel - Tasten und Maus</translation>
    </message>
    <message>
        <source>Ferrovel - User Guide</source>
        <translation>Ferrovel - Benutzerhandbuch</translation>
    </message>
</context>
<context>
    <name>JoinBox</name>
    <message>
        <source>Join Settings</source>
        <translation>Verbindungseinstellungen</translation>
    </message>
    <message>
        <source>Minimum &amp;radius (0 the library&apos;s smallest curve)</source>
        <translation>Min&amp;destradius (0: kleinster Bogen der Bibliothek)</translation>
    </message>
    <message>
        <source>&amp;Easements: every turn begins and ends gently</source>
        <translation>Übergangs&amp;bögen: jeder Bogen beginnt und endet sanft</translation>
    </message>
    <message>
        <source>&amp;Tolerance: track closes within</source>
        <translation>&amp;Toleranz: das Gleis schließt bis auf</translation>
    </message>
    <message>
        <source>and within &amp;degrees</source>
        <translation>und bis auf &amp;Grad</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Calc</source>
        <translation>&amp;Rechnen</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>&amp;Mehr...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>LayoutView</name>
    <message>
        <source>&amp;Distance</source>
        <translation>A&amp;bstand</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>Ä&amp;ndern</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Zeigen</translation>
    </message>
    <message>
        <source>&amp;Pan</source>
        <translation>Ver&amp;schieben</translation>
    </message>
    <message>
        <source>&amp;Align</source>
        <translation>&amp;Ausrichten</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Verbinden</translation>
    </message>
    <message>
        <source>Pr&amp;ofile</source>
        <translation>Hö&amp;henprofil</translation>
    </message>
    <message>
        <source>&amp;3D View</source>
        <translation>&amp;3D-Ansicht</translation>
    </message>
</context>
<context>
    <name>LibraryChooser</name>
    <message>
        <source>All scales</source>
        <translation>Alle Nenngrößen</translation>
    </message>
    <message>
        <source>Yours</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Catalogue, to import</source>
        <translation>Katalog, zum Importieren</translation>
    </message>
    <message>
        <source>Libraries found:</source>
        <translation>Gefundene Bibliotheken:</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Nenngröße</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Stücke</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Herkunft</translation>
    </message>
    <message>
        <source>&amp;Use this library</source>
        <translation>Diese Bibliothek &amp;verwenden</translation>
    </message>
    <message>
        <source>Catalogues</source>
        <translation>Kataloge</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>(untitled)</source>
        <translation>(unbenannt)</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Layer</source>
        <translation>&amp;Ebene</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Scale</source>
        <translation>&amp;Maßstab</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Dr&amp;ucken</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>ModifyBox</name>
    <message>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Node %1</source>
        <translation>Knoten %1</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>Ebene %1</translation>
    </message>
    <message>
        <source>&amp;Z pos</source>
        <translation>&amp;Z-Position</translation>
    </message>
    <message>
        <source>&amp;Fixed Z position</source>
        <translation>&amp;Feste Z-Position</translation>
    </message>
    <message>
        <source>&amp;Hidden track</source>
        <translation>&amp;Verdecktes Gleis</translation>
    </message>
    <message>
        <source>&amp;Bridge track</source>
        <translation>&amp;Brückengleis</translation>
    </message>
    <message>
        <source>&amp;Electric break</source>
        <translation>&amp;Trennstelle</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Calc</source>
        <translation>&amp;Rechnen</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>&amp;Mehr...</translation>
    </message>
</context>
<context>
    <name>MoreDlg</name>
    <message>
        <source>Node coordinates</source>
        <translation>Knotenkoordinaten</translation>
    </message>
    <message>
        <source>node</source>
        <translation>Knoten</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>flex</source>
        <translation>Flex</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Node %1</source>
        <translation>Knoten %1</translation>
    </message>
</context>
<context>
    <name>NumericDialog</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>OutOfMemory</name>
    <message>
        <source>Out of global memory
Stop another application and Retry
or Cancel the current application</source>
        <translation>Kein globaler Speicher mehr frei
Beenden Sie ein anderes Programm und wählen Sie Wiederholen
oder brechen Sie das aktuelle Programm ab</translation>
    </message>
    <message>
        <source>FATAL ERROR</source>
        <translation>SCHWERER FEHLER</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>Print - %1</source>
        <translation>Drucken - %1</translation>
    </message>
    <message>
        <source>Print Preview - %1 (%2:%3)</source>
        <translation>Druckvorschau - %1 (%2:%3)</translation>
    </message>
</context>
<context>
    <name>ProfileWindow</name>
    <message>
        <source>Profile</source>
        <translation>Höhenprofil</translation>
    </message>
    <message>
        <source>Turnout:</source>
        <translation>Weiche:</translation>
    </message>
    <message>
        <source>From node %1</source>
        <translation>Ab Knoten %1</translation>
    </message>
    <message>
        <source>node %1</source>
        <translation>Knoten %1</translation>
    </message>
    <message>
        <source>main line</source>
        <translation>Stammgleis</translation>
    </message>
    <message>
        <source>branch %1</source>
        <translation>Zweiggleis %1</translation>
    </message>
</context>
<context>
    <name>RotateBox</name>
    <message>
        <source>Move &amp; Rotate</source>
        <translation>Verschieben und drehen</translation>
    </message>
    <message>
        <source>&amp;X pos</source>
        <translation>&amp;X-Position</translation>
    </message>
    <message>
        <source>&amp;Y pos</source>
        <translation>&amp;Y-Position</translation>
    </message>
    <message>
        <source>&amp;Z pos</source>
        <translation>&amp;Z-Position</translation>
    </message>
    <message>
        <source>&amp;Angle</source>
        <translation>&amp;Winkel</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Ebene</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Calc</source>
        <translation>&amp;Rechnen</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>&amp;Mehr...</translation>
    </message>
</context>
<context>
    <name>ScaleDlg</name>
    <message>
        <source>Select scale</source>
        <translation>Maßstab wählen</translation>
    </message>
    <message>
        <source>&amp;Scale factor 1:X</source>
        <translation>&amp;Maßstabszahl 1:X</translation>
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
        <source>&amp;Calc</source>
        <translation>&amp;Rechnen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>SceneView</name>
    <message>
        <source>3D View</source>
        <translation>3D-Ansicht</translation>
    </message>
</context>
<context>
    <name>TrackMenu</name>
    <message>
        <source>Tracks</source>
        <translation>Gleise</translation>
    </message>
</context>
<context>
    <name>ZRangeBox</name>
    <message>
        <source>Z range</source>
        <translation>Z-Bereich</translation>
    </message>
    <message>
        <source>Mi&amp;nimum</source>
        <translation>Mi&amp;nimum</translation>
    </message>
    <message>
        <source>Ma&amp;ximum</source>
        <translation>Ma&amp;ximum</translation>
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
        <source>&amp;All</source>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <source>&amp;Calc</source>
        <translation>&amp;Rechnen</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>&amp;Mehr...</translation>
    </message>
</context>
</TS>
