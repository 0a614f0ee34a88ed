<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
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
</TS>
