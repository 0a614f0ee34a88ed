<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name>Command</name>
    <message>
        <source>Layer &amp;1</source>
        <translation>Laag &amp;1</translation>
    </message>
    <message>
        <source>Activate layer 1</source>
        <translation>Laag 1 actief maken</translation>
    </message>
    <message>
        <source>Layer &amp;2</source>
        <translation>Laag &amp;2</translation>
    </message>
    <message>
        <source>Activate layer 2</source>
        <translation>Laag 2 actief maken</translation>
    </message>
    <message>
        <source>Layer &amp;3</source>
        <translation>Laag &amp;3</translation>
    </message>
    <message>
        <source>Activate layer 3</source>
        <translation>Laag 3 actief maken</translation>
    </message>
    <message>
        <source>Layer &amp;4</source>
        <translation>Laag &amp;4</translation>
    </message>
    <message>
        <source>Activate layer 4</source>
        <translation>Laag 4 actief maken</translation>
    </message>
    <message>
        <source>Layer &amp;5</source>
        <translation>Laag &amp;5</translation>
    </message>
    <message>
        <source>Activate layer 5</source>
        <translation>Laag 5 actief maken</translation>
    </message>
    <message>
        <source>Layer &amp;6</source>
        <translation>Laag &amp;6</translation>
    </message>
    <message>
        <source>Activate layer 6</source>
        <translation>Laag 6 actief maken</translation>
    </message>
    <message>
        <source>Layer &amp;7</source>
        <translation>Laag &amp;7</translation>
    </message>
    <message>
        <source>Activate layer 7</source>
        <translation>Laag 7 actief maken</translation>
    </message>
    <message>
        <source>Layer &amp;8</source>
        <translation>Laag &amp;8</translation>
    </message>
    <message>
        <source>Activate layer 8</source>
        <translation>Laag 8 actief maken</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>Toggle change/insert mode</source>
        <translation>Wisselen tussen vervangen en invoegen</translation>
    </message>
    <message>
        <source>Load &amp;Frame...</source>
        <translation>&amp;Kader laden...</translation>
    </message>
    <message>
        <source>Load layout frame</source>
        <translation>Kader van de baan laden</translation>
    </message>
    <message>
        <source>&amp;Load Track...</source>
        <translation>Sporen &amp;laden...</translation>
    </message>
    <message>
        <source>Load track menu</source>
        <translation>Sporenmenu laden</translation>
    </message>
    <message>
        <source>&amp;Track List...</source>
        <translation>S&amp;porenlijst...</translation>
    </message>
    <message>
        <source>Save track listing</source>
        <translation>Sporenlijst opslaan</translation>
    </message>
    <message>
        <source>&amp;Modify...</source>
        <translation>&amp;Wijzigen...</translation>
    </message>
    <message>
        <source>Modify current node</source>
        <translation>Huidig knooppunt wijzigen</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>Start new layout</source>
        <translation>Nieuw sporenplan beginnen</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Select printer scale 1:1</source>
        <translation>Afdrukschaal 1:1 kiezen</translation>
    </message>
    <message>
        <source>1:10</source>
        <translation>1:10</translation>
    </message>
    <message>
        <source>Select printer scale 1:10</source>
        <translation>Afdrukschaal 1:10 kiezen</translation>
    </message>
    <message>
        <source>1:2</source>
        <translation>1:2</translation>
    </message>
    <message>
        <source>Select printer scale 1:2</source>
        <translation>Afdrukschaal 1:2 kiezen</translation>
    </message>
    <message>
        <source>1:20</source>
        <translation>1:20</translation>
    </message>
    <message>
        <source>Select printer scale 1:20</source>
        <translation>Afdrukschaal 1:20 kiezen</translation>
    </message>
    <message>
        <source>1:5</source>
        <translation>1:5</translation>
    </message>
    <message>
        <source>Select printer scale 1:5</source>
        <translation>Afdrukschaal 1:5 kiezen</translation>
    </message>
    <message>
        <source>1:50</source>
        <translation>1:50</translation>
    </message>
    <message>
        <source>Select printer scale 1:50</source>
        <translation>Afdrukschaal 1:50 kiezen</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Opslaan &amp;als...</translation>
    </message>
    <message>
        <source>Save layout file</source>
        <translation>Sporenplan opslaan</translation>
    </message>
    <message>
        <source>Select scale 1:1</source>
        <translation>Schaal 1:1 kiezen</translation>
    </message>
    <message>
        <source>Select scale 1:10</source>
        <translation>Schaal 1:10 kiezen</translation>
    </message>
    <message>
        <source>Select scale 1:2</source>
        <translation>Schaal 1:2 kiezen</translation>
    </message>
    <message>
        <source>Select scale 1:20</source>
        <translation>Schaal 1:20 kiezen</translation>
    </message>
    <message>
        <source>Select scale 1:5</source>
        <translation>Schaal 1:5 kiezen</translation>
    </message>
    <message>
        <source>Select scale 1:50</source>
        <translation>Schaal 1:50 kiezen</translation>
    </message>
    <message>
        <source>Display layer 1</source>
        <translation>Laag 1 tonen</translation>
    </message>
    <message>
        <source>Display layer 2</source>
        <translation>Laag 2 tonen</translation>
    </message>
    <message>
        <source>Display layer 3</source>
        <translation>Laag 3 tonen</translation>
    </message>
    <message>
        <source>Display layer 4</source>
        <translation>Laag 4 tonen</translation>
    </message>
    <message>
        <source>Display layer 5</source>
        <translation>Laag 5 tonen</translation>
    </message>
    <message>
        <source>Display layer 6</source>
        <translation>Laag 6 tonen</translation>
    </message>
    <message>
        <source>Display layer 7</source>
        <translation>Laag 7 tonen</translation>
    </message>
    <message>
        <source>Display layer 8</source>
        <translation>Laag 8 tonen</translation>
    </message>
    <message>
        <source>&amp;Debug</source>
        <translation>&amp;Debuggen</translation>
    </message>
    <message>
        <source>Enable debug output window</source>
        <translation>Venster voor debuguitvoer aanzetten</translation>
    </message>
    <message>
        <source>&amp;Extent</source>
        <translation>O&amp;mvang</translation>
    </message>
    <message>
        <source>Show layout extents</source>
        <translation>Omvang van de baan tonen</translation>
    </message>
    <message>
        <source>&amp;Scaling</source>
        <translation>&amp;Schaal</translation>
    </message>
    <message>
        <source>Show scale and scroll data</source>
        <translation>Schaal- en schuifgegevens tonen</translation>
    </message>
    <message>
        <source>&amp;Memory</source>
        <translation>&amp;Geheugen</translation>
    </message>
    <message>
        <source>Show memory usage</source>
        <translation>Geheugengebruik tonen</translation>
    </message>
    <message>
        <source>Track &amp;Menu</source>
        <translation>Sporen&amp;menu</translation>
    </message>
    <message>
        <source>Display track menu</source>
        <translation>Sporenmenu tonen</translation>
    </message>
    <message>
        <source>&amp;1Swap</source>
        <translation>&amp;1 Omwisselen</translation>
    </message>
    <message>
        <source>Swap node 1 &amp; 2 on turnout</source>
        <translation>Knooppunt 1 en 2 van de wissel omwisselen</translation>
    </message>
    <message>
        <source>&amp;2Swap</source>
        <translation>&amp;2 Omwisselen</translation>
    </message>
    <message>
        <source>Swap node 2 &amp; 3 on turnout</source>
        <translation>Knooppunt 2 en 3 van de wissel omwisselen</translation>
    </message>
    <message>
        <source>&amp;Thick</source>
        <translation>&amp;Dikke lijnen</translation>
    </message>
    <message>
        <source>Draw thick track</source>
        <translation>Sporen met dikke lijnen tekenen</translation>
    </message>
    <message>
        <source>Show distance between nodes</source>
        <translation>Afstand tussen knooppunten tonen</translation>
    </message>
    <message>
        <source>Modify selected node</source>
        <translation>Gekozen knooppunt wijzigen</translation>
    </message>
    <message>
        <source>&amp;Projected</source>
        <translation>&amp;Geprojecteerd</translation>
    </message>
    <message>
        <source>Show in projected mode</source>
        <translation>Geprojecteerd tonen</translation>
    </message>
    <message>
        <source>Show info on selected node</source>
        <translation>Gegevens van gekozen knooppunt tonen</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Aangepast</translation>
    </message>
    <message>
        <source>Select custom scaling</source>
        <translation>Eigen schaal kiezen</translation>
    </message>
    <message>
        <source>Selected track node number</source>
        <translation>Nummer van het gekozen knooppunt</translation>
    </message>
    <message>
        <source>Move the display window</source>
        <translation>Beeld verschuiven</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>Kle&amp;ur</translation>
    </message>
    <message>
        <source>toggle track colors</source>
        <translation>sporenkleuren aan/uit</translation>
    </message>
    <message>
        <source>turn off track colors</source>
        <translation>sporenkleuren uitzetten</translation>
    </message>
    <message>
        <source>turn on track colors</source>
        <translation>sporenkleuren aanzetten</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Uitlijnen</translation>
    </message>
    <message>
        <source>&amp;mm</source>
        <translation>&amp;mm</translation>
    </message>
    <message>
        <source>&amp;inch</source>
        <translation>&amp;inch</translation>
    </message>
    <message>
        <source>&amp;Fit Layout</source>
        <translation>&amp;Hele baan</translation>
    </message>
    <message>
        <source>Show the whole layout</source>
        <translation>De hele baan tonen</translation>
    </message>
    <message>
        <source>Set change mode</source>
        <translation>Vervangmodus kiezen</translation>
    </message>
    <message>
        <source>Enable layer 1</source>
        <translation>Laag 1 aanzetten</translation>
    </message>
    <message>
        <source>Enable layer 2</source>
        <translation>Laag 2 aanzetten</translation>
    </message>
    <message>
        <source>Enable layer 3</source>
        <translation>Laag 3 aanzetten</translation>
    </message>
    <message>
        <source>Enable layer 4</source>
        <translation>Laag 4 aanzetten</translation>
    </message>
    <message>
        <source>Enable layer 5</source>
        <translation>Laag 5 aanzetten</translation>
    </message>
    <message>
        <source>Enable layer 6</source>
        <translation>Laag 6 aanzetten</translation>
    </message>
    <message>
        <source>Enable layer 7</source>
        <translation>Laag 7 aanzetten</translation>
    </message>
    <message>
        <source>Enable layer 8</source>
        <translation>Laag 8 aanzetten</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Over...</translation>
    </message>
    <message>
        <source>Who made the program</source>
        <translation>Wie het programma gemaakt heeft</translation>
    </message>
    <message>
        <source>&amp;Calculator...</source>
        <translation>Reken&amp;machine...</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rekenmachine</translation>
    </message>
    <message>
        <source>Show circle centers</source>
        <translation>Middelpunten van bogen tonen</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Kopiëren	Ctrl+C</translation>
    </message>
    <message>
        <source>Copy track to clipboard</source>
        <translation>Sporen naar het klembord kopiëren</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>K&amp;nippen	Ctrl+X</translation>
    </message>
    <message>
        <source>Move track to clipboard</source>
        <translation>Sporen naar het klembord verplaatsen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Verwij&amp;deren</translation>
    </message>
    <message>
        <source>Delete one track</source>
        <translation>Eén spoorstuk verwijderen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Afsl&amp;uiten</translation>
    </message>
    <message>
        <source>Leave program</source>
        <translation>Programma afsluiten</translation>
    </message>
    <message>
        <source>&amp;Frame</source>
        <translation>&amp;Kader</translation>
    </message>
    <message>
        <source>Show layout frame</source>
        <translation>Kader van de baan tonen</translation>
    </message>
    <message>
        <source>&amp;Goto node...</source>
        <translation>&amp;Ga naar knooppunt...</translation>
    </message>
    <message>
        <source>Goto node by number</source>
        <translation>Naar knooppunt met nummer gaan</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Raster</translation>
    </message>
    <message>
        <source>Show measuring grid</source>
        <translation>Meetraster tonen</translation>
    </message>
    <message>
        <source>Set insert mode</source>
        <translation>Invoegmodus kiezen</translation>
    </message>
    <message>
        <source>&amp;Boxes</source>
        <translation>&amp;Vakjes</translation>
    </message>
    <message>
        <source>Show nodes</source>
        <translation>Knooppunten tonen</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Openen...</translation>
    </message>
    <message>
        <source>Open layout file</source>
        <translation>Sporenplan openen</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Plakken	Ctrl+V</translation>
    </message>
    <message>
        <source>Paste track from clipboard</source>
        <translation>Sporen van het klembord plakken</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Afdrukken</translation>
    </message>
    <message>
        <source>Print layout</source>
        <translation>Sporenplan afdrukken</translation>
    </message>
    <message>
        <source>Show in procjected mode</source>
        <translation>Geprojecteerd tonen</translation>
    </message>
    <message>
        <source>&amp;Rotate...</source>
        <translation>&amp;Roteren...</translation>
    </message>
    <message>
        <source>Rotate and move layer root node</source>
        <translation>Beginknooppunt van de laag roteren en verplaatsen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>&amp;Legend</source>
        <translation>&amp;Legenda</translation>
    </message>
    <message>
        <source>Show node coordinates</source>
        <translation>Coördinaten van knooppunten tonen</translation>
    </message>
    <message>
        <source>&amp;Number</source>
        <translation>&amp;Nummers</translation>
    </message>
    <message>
        <source>Show node numbers</source>
        <translation>Nummers van knooppunten tonen</translation>
    </message>
    <message>
        <source>Show in station mode</source>
        <translation>Met volle stuklengte tonen</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>&amp;Z range</source>
        <translation>&amp;Z-bereik</translation>
    </message>
    <message>
        <source>Set vertical clipping range</source>
        <translation>Zichtbaar hoogtebereik instellen</translation>
    </message>
    <message>
        <source>Te&amp;xt</source>
        <translation>&amp;Tekst</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Ongedaan maken	Ctrl+Z</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Laatste wijziging ongedaan maken</translation>
    </message>
    <message>
        <source>Re&amp;do	Ctrl+Y</source>
        <translation>Opnie&amp;uw	Ctrl+Y</translation>
    </message>
    <message>
        <source>Redo the change undone last</source>
        <translation>Laatst ongedane wijziging opnieuw uitvoeren</translation>
    </message>
    <message>
        <source>User &amp;Guide</source>
        <translation>&amp;Handleiding</translation>
    </message>
    <message>
        <source>Show the user guide</source>
        <translation>De handleiding tonen</translation>
    </message>
    <message>
        <source>&amp;Keys and Mouse</source>
        <translation>&amp;Toetsen en muis</translation>
    </message>
    <message>
        <source>Show every key and mouse action</source>
        <translation>Alle toetsen en muisacties tonen</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Afdruk&amp;voorbeeld</translation>
    </message>
    <message>
        <source>Show the sheets that Print makes</source>
        <translation>De vellen tonen die Afdrukken maakt</translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation>&amp;Recente bestanden</translation>
    </message>
    <message>
        <source>Open a layout file used lately</source>
        <translation>Een recent gebruikt sporenplan openen</translation>
    </message>
    <message>
        <source>Open this layout file again</source>
        <translation>Dit sporenplan opnieuw openen</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporteren...</translation>
    </message>
    <message>
        <source>Export the plan as PDF, SVG or PNG</source>
        <translation>Het plan als PDF, SVG of PNG exporteren</translation>
    </message>
    <message>
        <source>Export &amp;Parts List...</source>
        <translation>Stuklijs&amp;t exporteren...</translation>
    </message>
    <message>
        <source>Save the parts list for a spreadsheet</source>
        <translation>De stuklijst voor een rekenblad opslaan</translation>
    </message>
    <message>
        <source>&amp;Import Track...</source>
        <translation>Sporen &amp;importeren...</translation>
    </message>
    <message>
        <source>Convert a track catalogue into a library</source>
        <translation>Een sporencatalogus omzetten in een bibliotheek</translation>
    </message>
    <message>
        <source>Edit &amp;Baseboard...</source>
        <translation>Baanp&amp;laat bewerken...</translation>
    </message>
    <message>
        <source>Draw the baseboard, its openings and walls</source>
        <translation>De baanplaat, openingen en muren tekenen</translation>
    </message>
    <message>
        <source>Gra&amp;des</source>
        <translation>&amp;Hellingen</translation>
    </message>
    <message>
        <source>Colour the track by its grade</source>
        <translation>Sporen kleuren naar hun helling</translation>
    </message>
    <message>
        <source>Pr&amp;ofile</source>
        <translation>Hoogte&amp;profiel</translation>
    </message>
    <message>
        <source>Show the height profile from the current node</source>
        <translation>Hoogteprofiel vanaf het huidige knooppunt tonen</translation>
    </message>
    <message>
        <source>Show the height profile from the selected node</source>
        <translation>Hoogteprofiel vanaf het gekozen knooppunt tonen</translation>
    </message>
    <message>
        <source>&amp;Check Layout...</source>
        <translation>Baan &amp;controleren...</translation>
    </message>
    <message>
        <source>Check grades, clearances and gaps</source>
        <translation>Hellingen, vrije ruimte en gaten controleren</translation>
    </message>
    <message>
        <source>&amp;3D View</source>
        <translation>3D-&amp;weergave</translation>
    </message>
    <message>
        <source>Show the layout in 3D</source>
        <translation>De baan in 3D tonen</translation>
    </message>
    <message>
        <source>Show the layout in 3D about the selected node</source>
        <translation>De baan in 3D rond het gekozen knooppunt tonen</translation>
    </message>
    <message>
        <source>&amp;Rails</source>
        <translation>&amp;Spoorstaven</translation>
    </message>
    <message>
        <source>Draw both rails and the sleepers</source>
        <translation>Beide spoorstaven en de dwarsliggers tekenen</translation>
    </message>
    <message>
        <source>Piece &amp;Names</source>
        <translation>&amp;Namen van de stukken</translation>
    </message>
    <message>
        <source>Write each piece&apos;s name beside it on the sheets</source>
        <translation>De naam van elk stuk ernaast op de vellen zetten</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>Ver&amp;binden</translation>
    </message>
    <message>
        <source>Close the track from the current to the hit node</source>
        <translation>Spoor sluiten van huidig naar gekozen knooppunt</translation>
    </message>
    <message>
        <source>Join &amp;Settings...</source>
        <translation>Verbinden in&amp;stellen...</translation>
    </message>
    <message>
        <source>Minimum radius, easements and closing tolerance</source>
        <translation>Minimale straal, overgangsbogen, sluittolerantie</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>&amp;Taal</translation>
    </message>
    <message>
        <source>The language spoken from the next start</source>
        <translation>De taal vanaf de volgende start</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Systeem</translation>
    </message>
    <message>
        <source>Speak the system&apos;s language from the next start</source>
        <translation>Vanaf de volgende start de taal van het systeem</translation>
    </message>
    <message>
        <source>Speak English from the next start</source>
        <translation>Vanaf de volgende start Engels</translation>
    </message>
    <message>
        <source>Speak German from the next start</source>
        <translation>Vanaf de volgende start Duits</translation>
    </message>
    <message>
        <source>Speak French from the next start</source>
        <translation>Vanaf de volgende start Frans</translation>
    </message>
    <message>
        <source>Speak Dutch from the next start</source>
        <translation>Vanaf de volgende start Nederlands</translation>
    </message>
    <message>
        <source>Takes effect at the next start</source>
        <translation>Werkt vanaf de volgende start</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Vervangen</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Invoegen</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Layer</source>
        <translation>&amp;Laag</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>Weer&amp;gave</translation>
    </message>
    <message>
        <source>&amp;Scale</source>
        <translation>&amp;Schaal</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Af&amp;drukken</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
</context>
</TS>
