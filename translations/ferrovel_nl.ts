<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name>AbortDialog</name>
    <message>
        <source>Printing</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>AboutBox</name>
    <message>
        <source>Railroad Layout Tool</source>
        <translation>Sporenplanner voor modelbanen</translation>
    </message>
    <message>
        <source>Plans model-railroad track layouts to scale.</source>
        <translation>Ontwerpt sporenplannen voor modelspoorbanen op schaal.</translation>
    </message>
    <message>
        <source>version </source>
        <translation>versie </translation>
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
        <translation>Onvoldoende geheugen</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Onbekende fout</translation>
    </message>
    <message>
        <source>Cannot carry out the command
%1</source>
        <translation>Kan de opdracht niet uitvoeren
%1</translation>
    </message>
</context>
<context>
    <name>BoardBox</name>
    <message>
        <source>Board edge</source>
        <translation>Plaatrand</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Opening</translation>
    </message>
    <message>
        <source>Room wall</source>
        <translation>Muur</translation>
    </message>
    <message>
        <source>Baseboard</source>
        <translation>Baanplaat</translation>
    </message>
    <message>
        <source>Drag a corner of the marked shape; hold Shift for whole millimetres</source>
        <translation>Sleep een hoek van de gemarkeerde vorm; houd Shift in voor hele millimeters</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Vormen</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>&amp;Rechthoek</translation>
    </message>
    <message>
        <source>&amp;L shape</source>
        <translation>&amp;L-vorm</translation>
    </message>
    <message>
        <source>&amp;U shape</source>
        <translation>&amp;U-vorm</translation>
    </message>
    <message>
        <source>&amp;Polygon</source>
        <translation>&amp;Veelhoek</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>Verwij&amp;deren</translation>
    </message>
    <message>
        <source>Board &amp;edge</source>
        <translation>&amp;Plaatrand</translation>
    </message>
    <message>
        <source>&amp;Opening</source>
        <translation>&amp;Opening</translation>
    </message>
    <message>
        <source>Room &amp;wall</source>
        <translation>&amp;Muur</translation>
    </message>
    <message>
        <source>Clo&amp;sed: the last corner joins the first</source>
        <translation>&amp;Gesloten: de laatste hoek sluit aan op de eerste</translation>
    </message>
    <message>
        <source>Corners (%1)</source>
        <translation>Hoeken (%1)</translation>
    </message>
    <message>
        <source>Add co&amp;rner</source>
        <translation>&amp;Hoek toevoegen</translation>
    </message>
    <message>
        <source>Remove cor&amp;ner</source>
        <translation>Hoek ver&amp;wijderen</translation>
    </message>
    <message>
        <source>Use for new la&amp;youts: File New starts on this board</source>
        <translation>Voor nieuwe &amp;sporenplannen: Bestand Nieuw begint op deze plaat</translation>
    </message>
    <message>
        <source>&amp;Calc</source>
        <translation>Re&amp;kenen</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>Lade&amp;n...</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Opslaan &amp;als...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>%1. %2, %3 corners%4</source>
        <translation>%1. %2, %3 hoeken%4</translation>
    </message>
    <message>
        <source>, open</source>
        <translation>, open</translation>
    </message>
    <message>
        <source>The board covers %1 × %2 %3</source>
        <translation>De plaat beslaat %1 × %2 %3</translation>
    </message>
    <message>
        <source>No board edge yet</source>
        <translation>Nog geen plaatrand</translation>
    </message>
    <message>
        <source>; it takes %1 of the %2 elements a frame holds.</source>
        <translation>; dat kost %1 van de %2 elementen die een kader bevat.</translation>
    </message>
    <message>
        <source> Saved in %1.</source>
        <translation> Opgeslagen in %1.</translation>
    </message>
    <message>
        <source> Not saved yet: OK asks for a file.</source>
        <translation> Nog niet opgeslagen: OK vraagt om een bestand.</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>inch</translation>
    </message>
</context>
<context>
    <name>CalcBox</name>
    <message>
        <source>calculator</source>
        <translation>rekenmachine</translation>
    </message>
    <message>
        <source>&amp;Expression:</source>
        <translation>&amp;Uitdrukking:</translation>
    </message>
    <message>
        <source>&amp;Calc</source>
        <translation>Re&amp;kenen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>&amp;Meer...</translation>
    </message>
</context>
<context>
    <name>CatalogueImportDialog</name>
    <message>
        <source>Save as library...</source>
        <translation>Opslaan als bibliotheek...</translation>
    </message>
    <message>
        <source>Import track from %1</source>
        <translation>Sporen importeren uit %1</translation>
    </message>
    <message>
        <source>Piece</source>
        <translation>Stuk</translation>
    </message>
    <message>
        <source>Library line</source>
        <translation>Bibliotheekregel</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Left out (%1)</source>
        <translation>Weggelaten (%1)</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Reden</translation>
    </message>
    <message>
        <source>%1 of %2 pieces chosen: they use %3 of the library&apos;s %4 places%5</source>
        <translation>%1 van %2 stukken gekozen: ze gebruiken %3 van de %4 plaatsen van de bibliotheek%5</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>, too many.</source>
        <translation>, te veel.</translation>
    </message>
    <message>
        <source>Save library</source>
        <translation>Bibliotheek opslaan</translation>
    </message>
    <message>
        <source>Track files</source>
        <translation>Sporenbestanden</translation>
    </message>
    <message>
        <source>Cannot save %1
%2</source>
        <translation>Kan %1 niet opslaan
%2</translation>
    </message>
    <message>
        <source>none of its pieces can be converted</source>
        <translation>geen van zijn stukken kan worden omgezet</translation>
    </message>
    <message>
        <source>Cannot import %1:
%2</source>
        <translation>Kan %1 niet importeren:
%2</translation>
    </message>
</context>
<context>
    <name>CheckWindow</name>
    <message>
        <source>Check Layout</source>
        <translation>Baan controleren</translation>
    </message>
    <message>
        <source>Check &amp;Again</source>
        <translation>&amp;Opnieuw controleren</translation>
    </message>
    <message>
        <source>Steepest grade:</source>
        <translation>Steilste helling:</translation>
    </message>
    <message>
        <source>Clearance:</source>
        <translation>Vrije ruimte:</translation>
    </message>
    <message>
        <source>Board margin:</source>
        <translation>Afstand tot de rand:</translation>
    </message>
</context>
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
    <name>Core</name>
    <message>
        <source>Import track</source>
        <translation>Sporen importeren</translation>
    </message>
    <message>
        <source>Catalogues</source>
        <translation>Catalogi</translation>
    </message>
    <message>
        <source>A library changes only while no piece is laid</source>
        <translation>Een bibliotheek wisselt alleen zolang er geen stuk ligt</translation>
    </message>
    <message>
        <source>Discard all editing?</source>
        <translation>Alle wijzigingen verwerpen?</translation>
    </message>
    <message>
        <source>Menu: %d</source>
        <translation>Menu: %d</translation>
    </message>
    <message>
        <source>%s already exists.
Do you want to replace it?</source>
        <translation>%s bestaat al.
Wilt u het vervangen?</translation>
    </message>
    <message>
        <source>Export Parts List</source>
        <translation>Stuklijst exporteren</translation>
    </message>
    <message>
        <source>CSV parts lists</source>
        <translation>CSV-stuklijsten</translation>
    </message>
    <message>
        <source>Missing file: %s</source>
        <translation>Bestand ontbreekt: %s</translation>
    </message>
    <message>
        <source>Missing file: %s (taken off the recent files)</source>
        <translation>Bestand ontbreekt: %s (uit de recente bestanden gehaald)</translation>
    </message>
    <message>
        <source>Ferrovel did not end normally. Open the recovery copy of %s from %s?
No deletes the copy.</source>
        <translation>Ferrovel is niet normaal afgesloten. De herstelkopie van %s van %s openen?
Nee verwijdert de kopie.</translation>
    </message>
    <message>
        <source>The recovery copy of %s is kept as %s: the next start offers it again.</source>
        <translation>De herstelkopie van %s blijft bewaard als %s: de volgende start biedt haar opnieuw aan.</translation>
    </message>
    <message>
        <source>Cannot write a recovery copy in %s
Your unsaved work is not protected by recovery copies: save it to keep it.</source>
        <translation>Kan geen herstelkopie schrijven in %s
Uw niet-opgeslagen werk is niet door herstelkopieën beschermd: sla het op om het te bewaren.</translation>
    </message>
    <message>
        <source>record that cannot be read</source>
        <translation>onleesbaar record</translation>
    </message>
    <message>
        <source>bad number</source>
        <translation>ongeldig getal</translation>
    </message>
    <message>
        <source>geometry differs</source>
        <translation>geometrie wijkt af</translation>
    </message>
    <message>
        <source>S-curve or easement</source>
        <translation>S-bocht of overgangsboog</translation>
    </message>
    <message>
        <source>turnout with a long straight lead</source>
        <translation>wissel met een lang recht voorstuk</translation>
    </message>
    <message>
        <source>wye</source>
        <translation>Y-wissel</translation>
    </message>
    <message>
        <source>curved turnout with unequal angles</source>
        <translation>gebogen wissel met ongelijke hoeken</translation>
    </message>
    <message>
        <source>curved turnout with a straight lead</source>
        <translation>gebogen wissel met een recht voorstuk</translation>
    </message>
    <message>
        <source>three-way turnout with curved routes</source>
        <translation>driewegwissel met gebogen rijwegen</translation>
    </message>
    <message>
        <source>staggered three-way turnout</source>
        <translation>driewegwissel met verspringende tongen</translation>
    </message>
    <message>
        <source>three-way turnout with a long straight lead</source>
        <translation>driewegwissel met een lang recht voorstuk</translation>
    </message>
    <message>
        <source>crossover or double track</source>
        <translation>overloopwissel of dubbelspoor</translation>
    </message>
    <message>
        <source>slip</source>
        <translation>Engels wissel</translation>
    </message>
    <message>
        <source>crossing with unequal arms</source>
        <translation>kruising met ongelijke armen</translation>
    </message>
    <message>
        <source>turntable with tracks in more than five groups</source>
        <translation>draaischijf met sporen in meer dan vijf groepen</translation>
    </message>
    <message>
        <source>turnout whose route bends both ways</source>
        <translation>wissel met een rijweg die beide kanten op buigt</translation>
    </message>
    <message>
        <source>three-way turnout whose route bends both ways</source>
        <translation>driewegwissel met een rijweg die beide kanten op buigt</translation>
    </message>
    <message>
        <source>slip with unequal arms</source>
        <translation>Engels wissel met ongelijke armen</translation>
    </message>
    <message>
        <source>double track with staggered ends</source>
        <translation>dubbelspoor met verspringende einden</translation>
    </message>
    <message>
        <source>buffer stop on a curve</source>
        <translation>stootjuk in een boog</translation>
    </message>
    <message>
        <source>buffer stop</source>
        <translation>stootjuk</translation>
    </message>
    <message>
        <source>S-curve or easement of more than six parts</source>
        <translation>S-bocht of overgangsboog van meer dan zes delen</translation>
    </message>
    <message>
        <source>no ends</source>
        <translation>geen einden</translation>
    </message>
    <message>
        <source>ends that match no piece we can lay</source>
        <translation>einden die bij geen stuk passen dat we kunnen leggen</translation>
    </message>
    <message>
        <source>a ) without its (</source>
        <translation>een ) zonder bijbehorende (</translation>
    </message>
    <message>
        <source>the pattern is too large</source>
        <translation>het patroon is te groot</translation>
    </message>
    <message>
        <source>lookahead is not supported</source>
        <translation>vooruitkijken (lookahead) wordt niet ondersteund</translation>
    </message>
    <message>
        <source>a ( without its )</source>
        <translation>een ( zonder bijbehorende )</translation>
    </message>
    <message>
        <source>an anchor cannot repeat</source>
        <translation>een anker kan niet herhaald worden</translation>
    </message>
    <message>
        <source>a count in braces is malformed</source>
        <translation>een aantal tussen accolades is onjuist geschreven</translation>
    </message>
    <message>
        <source>a \ at the end of the pattern</source>
        <translation>een \ aan het eind van het patroon</translation>
    </message>
    <message>
        <source>\c needs a letter</source>
        <translation>\c vraagt om een letter</translation>
    </message>
    <message>
        <source>\u above \u00ff is no single byte</source>
        <translation>\u boven \u00ff is geen enkele byte</translation>
    </message>
    <message>
        <source>back-references are not supported</source>
        <translation>terugverwijzingen worden niet ondersteund</translation>
    </message>
    <message>
        <source>a [ without its ]</source>
        <translation>een [ zonder bijbehorende ]</translation>
    </message>
    <message>
        <source>a range in brackets is malformed</source>
        <translation>een bereik tussen haken is onjuist geschreven</translation>
    </message>
    <message>
        <source>step %s %s to node %d</source>
        <translation>sprong %s %s naar knooppunt %d</translation>
    </message>
    <message>
        <source>in</source>
        <translation>in</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>and %s more %s, not listed</source>
        <translation>en nog %s %s, niet vermeld</translation>
    </message>
    <message>
        <source>node %d to node %d</source>
        <translation>knooppunt %d tot knooppunt %d</translation>
    </message>
    <message>
        <source>node %d</source>
        <translation>knooppunt %d</translation>
    </message>
    <message>
        <source>Too steep: a step of %s from node %d to node %d</source>
        <translation>Te steil: een sprong van %s van knooppunt %d naar knooppunt %d</translation>
    </message>
    <message>
        <source>Too steep: %s %% from node %d to node %d</source>
        <translation>Te steil: %s %% van knooppunt %d naar knooppunt %d</translation>
    </message>
    <message>
        <source>Too low: node %d crosses node %d at %s, %s apart in height</source>
        <translation>Te laag: knooppunt %d kruist knooppunt %d bij %s, %s hoogteverschil</translation>
    </message>
    <message>
        <source>Too close: node %d passes node %d at %s, %s apart, %s in height</source>
        <translation>Te dichtbij: knooppunt %d passeert knooppunt %d bij %s, %s afstand, %s hoogteverschil</translation>
    </message>
    <message>
        <source>Gap: node %d (z %s) misses node %d (z %s) by %s and %s°; Join can close it</source>
        <translation>Gat: knooppunt %d (z %s) mist knooppunt %d (z %s) met %s en %s°; Verbinden kan het sluiten</translation>
    </message>
    <message>
        <source>Height step: %s where node %d meets node %d%s</source>
        <translation>Hoogtesprong: %s waar knooppunt %d knooppunt %d raakt%s</translation>
    </message>
    <message>
        <source>, both at fixed heights</source>
        <translation>, beide op vaste hoogte</translation>
    </message>
    <message>
        <source>Off the board: %s runs into a room wall</source>
        <translation>Buiten de plaat: %s loopt tegen een muur</translation>
    </message>
    <message>
        <source>Off the board: %s reaches %s %s</source>
        <translation>Buiten de plaat: %s komt %s %s</translation>
    </message>
    <message>
        <source>past the board&apos;s edge</source>
        <translation>voorbij de rand van de plaat</translation>
    </message>
    <message>
        <source>into an opening</source>
        <translation>in een opening</translation>
    </message>
    <message>
        <source>Near the edge: %s passes %s from %s</source>
        <translation>Dicht bij de rand: %s loopt op %s van %s</translation>
    </message>
    <message>
        <source>%zu %s the track</source>
        <translation>%zu %s het spoor</translation>
    </message>
    <message>
        <source>join closes</source>
        <translation>verbinding sluit</translation>
    </message>
    <message>
        <source>joins close</source>
        <translation>verbindingen sluiten</translation>
    </message>
    <message>
        <source>, %zu of them within the tolerance</source>
        <translation>, %zu daarvan binnen de tolerantie</translation>
    </message>
    <message>
        <source>, %zu %s</source>
        <translation>, %zu %s</translation>
    </message>
    <message>
        <source>height step</source>
        <translation>hoogtesprong</translation>
    </message>
    <message>
        <source>height steps</source>
        <translation>hoogtesprongen</translation>
    </message>
    <message>
        <source>, %zu off the board</source>
        <translation>, %zu buiten de plaat</translation>
    </message>
    <message>
        <source>, %zu near the edge</source>
        <translation>, %zu dicht bij de rand</translation>
    </message>
    <message>
        <source>%zu %s found (%zu too steep, %zu too low or close, %zu %s%s); %s.</source>
        <translation>%zu %s gevonden (%zu te steil, %zu te laag of te dichtbij, %zu %s%s); %s.</translation>
    </message>
    <message>
        <source>problem</source>
        <translation>probleem</translation>
    </message>
    <message>
        <source>problems</source>
        <translation>problemen</translation>
    </message>
    <message>
        <source>gap</source>
        <translation>gat</translation>
    </message>
    <message>
        <source>gaps</source>
        <translation>gaten</translation>
    </message>
    <message>
        <source>Cannot save frame %s
%s</source>
        <translation>Kan kader %s niet opslaan
%s</translation>
    </message>
    <message>
        <source>Baseboard</source>
        <translation>Baanplaat</translation>
    </message>
    <message>
        <source>Load Frame</source>
        <translation>Kader laden</translation>
    </message>
    <message>
        <source>Frame files</source>
        <translation>Kaderbestanden</translation>
    </message>
    <message>
        <source>Save Frame</source>
        <translation>Kader opslaan</translation>
    </message>
    <message>
        <source>Choose at least one layer to export</source>
        <translation>Kies minstens één laag om te exporteren</translation>
    </message>
    <message>
        <source>The resolution must be a whole number from %d to %d dpi</source>
        <translation>De resolutie moet een heel getal van %d tot %d dpi zijn</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Roteren</translation>
    </message>
    <message>
        <source>no current node for align</source>
        <translation>geen huidig knooppunt om uit te lijnen</translation>
    </message>
    <message>
        <source>no shift node for align</source>
        <translation>geen Shift-knooppunt om uit te lijnen</translation>
    </message>
    <message>
        <source>no hit node for align</source>
        <translation>geen gekozen knooppunt om uit te lijnen</translation>
    </message>
    <message>
        <source>no flexible track in the library for align</source>
        <translation>geen flexrails in de bibliotheek om uit te lijnen</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Uitlijnen</translation>
    </message>
    <message>
        <source>, closes on node %d by %s and %s°</source>
        <translation>, sluit op knooppunt %d met %s en %s°</translation>
    </message>
    <message>
        <source>Lay Track</source>
        <translation>Spoor leggen</translation>
    </message>
    <message>
        <source>Insert Track</source>
        <translation>Spoor invoegen</translation>
    </message>
    <message>
        <source>Change Track</source>
        <translation>Spoor vervangen</translation>
    </message>
    <message>
        <source>Can&apos;t change to fewer nodes</source>
        <translation>Vervangen door minder knooppunten kan niet</translation>
    </message>
    <message>
        <source>You must delete the branches first</source>
        <translation>Verwijder eerst de aftakkingen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Omwisselen</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Verborgen</translation>
    </message>
    <message>
        <source>no current node for join</source>
        <translation>geen huidig knooppunt om te verbinden</translation>
    </message>
    <message>
        <source>no hit node for join</source>
        <translation>geen gekozen knooppunt om te verbinden</translation>
    </message>
    <message>
        <source>Current &amp; Hit Node are the same node</source>
        <translation>Huidig en gekozen knooppunt zijn hetzelfde knooppunt</translation>
    </message>
    <message>
        <source>Join starts at an open end: node %d carries track already</source>
        <translation>Verbinden begint bij een open einde: knooppunt %d heeft al spoor</translation>
    </message>
    <message>
        <source>no flexible track in the library for join</source>
        <translation>geen flexrails in de bibliotheek om te verbinden</translation>
    </message>
    <message>
        <source>No join from node %d to node %d has the minimum radius %s: it would need a radius of %s</source>
        <translation>Geen verbinding van knooppunt %d naar knooppunt %d haalt de minimale straal %s: er is een straal van %s nodig</translation>
    </message>
    <message>
        <source>No join from node %d reaches node %d: it lies behind the current node or faces away from it</source>
        <translation>Geen verbinding van knooppunt %d bereikt knooppunt %d: het ligt achter het huidige knooppunt of wijst ervan af</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Move Layer</source>
        <translation>Laag verplaatsen</translation>
    </message>
    <message>
        <source>%d x %d pixels</source>
        <translation>%d x %d pixels</translation>
    </message>
    <message>
        <source>%s x %s mm</source>
        <translation>%s x %s mm</translation>
    </message>
    <message>
        <source>%d sheets</source>
        <translation>%d vellen</translation>
    </message>
    <message>
        <source>page %d:%d of %d:%d</source>
        <translation>pagina %d:%d van %d:%d</translation>
    </message>
    <message>
        <source>%zu piece names left out where they would overlap</source>
        <translation>%zu stuknamen weggelaten waar ze zouden overlappen</translation>
    </message>
    <message>
        <source>Nothing to export to %s: the chosen layers hold no track</source>
        <translation>Niets te exporteren naar %s: de gekozen lagen bevatten geen spoor</translation>
    </message>
    <message>
        <source>Cannot export %s: it would be %s; choose a smaller scale%s</source>
        <translation>Kan %s niet exporteren: het zou %s worden; kies een kleinere schaal%s</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source> or a lower resolution</source>
        <translation> of een lagere resolutie</translation>
    </message>
    <message>
        <source>Cannot export %s: the model would be %s, more than %s file holds</source>
        <translation>Kan %s niet exporteren: het model zou %s worden, meer dan %sbestand kan bevatten</translation>
    </message>
    <message>
        <source>a glTF</source>
        <translation>een glTF-</translation>
    </message>
    <message>
        <source>an STL</source>
        <translation>een STL-</translation>
    </message>
    <message>
        <source>Cannot write %s
%s</source>
        <translation>Kan %s niet schrijven
%s</translation>
    </message>
    <message>
        <source>zero next node on %d</source>
        <translation>volgend knooppunt nul bij %d</translation>
    </message>
    <message>
        <source>error opening file</source>
        <translation>fout bij openen van bestand</translation>
    </message>
    <message>
        <source>Can only paste to END node</source>
        <translation>Plakken kan alleen op een open einde</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Load error</source>
        <translation>Laadfout</translation>
    </message>
    <message>
        <source>Nothing to paste: copy or cut some track first</source>
        <translation>Niets te plakken: kopieer of knip eerst spoor</translation>
    </message>
    <message>
        <source>Open Layout</source>
        <translation>Sporenplan openen</translation>
    </message>
    <message>
        <source>Layout files</source>
        <translation>Sporenplannen</translation>
    </message>
    <message>
        <source>Load track</source>
        <translation>Sporen laden</translation>
    </message>
    <message>
        <source>Track files</source>
        <translation>Sporenbestanden</translation>
    </message>
    <message>
        <source>Save Layout</source>
        <translation>Sporenplan opslaan</translation>
    </message>
    <message>
        <source>Save List</source>
        <translation>Lijst opslaan</translation>
    </message>
    <message>
        <source>List files</source>
        <translation>Lijstbestanden</translation>
    </message>
    <message>
        <source>Cannot save layout %s
%s</source>
        <translation>Kan sporenplan %s niet opslaan
%s</translation>
    </message>
    <message>
        <source>File load error%s%s</source>
        <translation>Fout bij laden van bestand%s%s</translation>
    </message>
    <message>
        <source>unexpected ZERO next track</source>
        <translation>onverwacht ZERO als volgend spoor</translation>
    </message>
    <message>
        <source>the paste record (P) comes before the count record (+)</source>
        <translation>het plakrecord (P) staat voor het aantalrecord (+)</translation>
    </message>
    <message>
        <source>the paste record (P) names node %ld, beyond the count %ld</source>
        <translation>het plakrecord (P) noemt knooppunt %ld, voorbij het aantal %ld</translation>
    </message>
    <message>
        <source>the count record (+) holds a negative count: %ld</source>
        <translation>het aantalrecord (+) bevat een negatief aantal: %ld</translation>
    </message>
    <message>
        <source>the count record (+) names %ld nodes</source>
        <translation>het aantalrecord (+) noemt %ld knooppunten</translation>
    </message>
    <message>
        <source>the layer record (@) comes before the count record (+)</source>
        <translation>het laagrecord (@) staat voor het aantalrecord (+)</translation>
    </message>
    <message>
        <source>the layer number %ld is not one of 1 to %d</source>
        <translation>het laagnummer %ld ligt niet tussen 1 en %d</translation>
    </message>
    <message>
        <source>the root node %ld of layer %ld is beyond the count %ld</source>
        <translation>het beginknooppunt %ld van laag %ld ligt voorbij het aantal %ld</translation>
    </message>
    <message>
        <source>no node record gives the root node %ld of layer %d</source>
        <translation>geen knooppuntrecord geeft het beginknooppunt %ld van laag %d</translation>
    </message>
    <message>
        <source>the %c record comes before the count record (+)</source>
        <translation>het %c-record staat voor het aantalrecord (+)</translation>
    </message>
    <message>
        <source>the %c record names node %ld</source>
        <translation>het %c-record noemt knooppunt %ld</translation>
    </message>
    <message>
        <source>the %c record names node %ld, beyond the count %ld</source>
        <translation>het %c-record noemt knooppunt %ld, voorbij het aantal %ld</translation>
    </message>
    <message>
        <source>the %c record names node %ld, which no node record gave before it</source>
        <translation>het %c-record noemt knooppunt %ld, dat geen eerder knooppuntrecord gaf</translation>
    </message>
    <message>
        <source>the node record has no track name in double quotes</source>
        <translation>het knooppuntrecord heeft geen spoornaam tussen dubbele aanhalingstekens</translation>
    </message>
    <message>
        <source>the node record comes before the count record (+)</source>
        <translation>het knooppuntrecord staat voor het aantalrecord (+)</translation>
    </message>
    <message>
        <source>the node number %ld is beyond the count %ld</source>
        <translation>het knooppuntnummer %ld ligt voorbij het aantal %ld</translation>
    </message>
    <message>
        <source>the track library %s has no piece &quot;%s&quot; of variant %d</source>
        <translation>de sporenbibliotheek %s heeft geen stuk &quot;%s&quot; in variant %d</translation>
    </message>
    <message>
        <source>node %ld follows no earlier piece or layer record (a broken link)</source>
        <translation>knooppunt %ld volgt op geen eerder stuk- of laagrecord (een verbroken koppeling)</translation>
    </message>
    <message>
        <source>node %ld is given a second time</source>
        <translation>knooppunt %ld wordt een tweede keer gegeven</translation>
    </message>
    <message>
        <source>the node records give more than %d nodes</source>
        <translation>de knooppuntrecords geven meer dan %d knooppunten</translation>
    </message>
    <message>
        <source>the piece of node %ld leads on to node %ld, beyond the count %ld</source>
        <translation>het stuk van knooppunt %ld leidt naar knooppunt %ld, voorbij het aantal %ld</translation>
    </message>
    <message>
        <source>a bent flexible piece has the radius 0</source>
        <translation>een gebogen flexrailsstuk heeft straal 0</translation>
    </message>
    <message>
        <source>a flexible piece turns more than %d times</source>
        <translation>een flexrailsstuk draait meer dan %d keer rond</translation>
    </message>
    <message>
        <source>an end of a piece leads on to a node that no record gives (a broken link)</source>
        <translation>een einde van een stuk leidt naar een knooppunt dat geen record geeft (een verbroken koppeling)</translation>
    </message>
    <message>
        <source>%ld ends of pieces lead on to nodes that no record gives (broken links)</source>
        <translation>%ld einden van stukken leiden naar knooppunten die geen record geeft (verbroken koppelingen)</translation>
    </message>
    <message>
        <source>the file holds %zu nodes, and %ld layers need a root of their own beside them</source>
        <translation>het bestand bevat %zu knooppunten, en %ld lagen hebben daarnaast een eigen beginknooppunt nodig</translation>
    </message>
    <message>
        <source>Too many nodes in file: a layout holds at most %d
%s</source>
        <translation>Te veel knooppunten in het bestand: een sporenplan bevat ten hoogste %d
%s</translation>
    </message>
    <message>
        <source>File too large: %s
%s</source>
        <translation>Bestand te groot: %s
%s</translation>
    </message>
    <message>
        <source>zero node</source>
        <translation>knooppunt nul</translation>
    </message>
    <message>
        <source>this-&gt;prev-&gt;next!=this</source>
        <translation>this-&gt;prev-&gt;next!=this</translation>
    </message>
    <message>
        <source>Cannot save track list %s
%s</source>
        <translation>Kan sporenlijst %s niet opslaan
%s</translation>
    </message>
    <message>
        <source>the folder is read-only, so %s cannot be replaced safely</source>
        <translation>de map is alleen-lezen, dus %s kan niet veilig vervangen worden</translation>
    </message>
    <message>
        <source>no permission to replace %s</source>
        <translation>geen recht om %s te vervangen</translation>
    </message>
    <message>
        <source>no permission to write %s</source>
        <translation>geen recht om %s te schrijven</translation>
    </message>
    <message>
        <source>%s is a folder</source>
        <translation>%s is een map</translation>
    </message>
    <message>
        <source>%s is not a plain file</source>
        <translation>%s is geen gewoon bestand</translation>
    </message>
    <message>
        <source>the links to %s go round in a circle</source>
        <translation>de koppelingen naar %s lopen in een kring rond</translation>
    </message>
    <message>
        <source>%s is in use</source>
        <translation>%s is in gebruik</translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation>het systeem gaf geen reden</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>de schijf is vol</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>het schijfquotum is op</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>de schijf is alleen-lezen</translation>
    </message>
    <message>
        <source>the file would be too large</source>
        <translation>het bestand zou te groot worden</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>de schijf meldde een fout</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>de map is alleen-lezen</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>de map bestaat niet</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>de naam is te lang</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>er zijn te veel bestanden open</translation>
    </message>
    <message>
        <source>Number out of range
%s</source>
        <translation>Getal buiten bereik
%s</translation>
    </message>
    <message>
        <source>positions must be whole numbers from %.0f to %.0f, each once</source>
        <translation>posities moeten hele getallen van %.0f tot %.0f zijn, elk één keer</translation>
    </message>
    <message>
        <source>positions must be whole numbers from 0 to %.0f, each once</source>
        <translation>posities moeten hele getallen van 0 tot %.0f zijn, elk één keer</translation>
    </message>
    <message>
        <source>a step of %g degrees gives no tracks</source>
        <translation>een stap van %g graden geeft geen sporen</translation>
    </message>
    <message>
        <source>a step of %g degrees gives %.0f tracks</source>
        <translation>een stap van %g graden geeft %.0f sporen</translation>
    </message>
    <message>
        <source>an end of the piece lies more than %s mm from its start</source>
        <translation>een einde van het stuk ligt meer dan %s mm van zijn begin</translation>
    </message>
    <message>
        <source>Unknown track type %s
line %d, file %s
%s</source>
        <translation>Onbekend spoortype %s
regel %d, bestand %s
%s</translation>
    </message>
    <message>
        <source>Missing track name
line %d, file %s</source>
        <translation>Spoornaam ontbreekt
regel %d, bestand %s</translation>
    </message>
    <message>
        <source>Unknown track type %s
line %d, file %s</source>
        <translation>Onbekend spoortype %s
regel %d, bestand %s</translation>
    </message>
    <message>
        <source>Too many types
%s</source>
        <translation>Te veel types
%s</translation>
    </message>
    <message>
        <source>a library holds at most %d rows, and %zu %s from this line to the end of the file %s left out</source>
        <translation>een bibliotheek bevat ten hoogste %d regels, en %zu %s van deze regel tot het eind van het bestand %s weggelaten</translation>
    </message>
    <message>
        <source>row</source>
        <translation>regel</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>regels</translation>
    </message>
    <message>
        <source>is</source>
        <translation>wordt</translation>
    </message>
    <message>
        <source>are</source>
        <translation>worden</translation>
    </message>
    <message>
        <source>Missing file: roco-n.trk</source>
        <translation>Bestand ontbreekt: roco-n.trk</translation>
    </message>
    <message>
        <source>File not found: %s</source>
        <translation>Bestand niet gevonden: %s</translation>
    </message>
    <message>
        <source>the track library %s that the layout names needs %zu rows, and a library holds at most %d</source>
        <translation>de sporenbibliotheek %s die het sporenplan noemt, heeft %zu regels nodig, en een bibliotheek bevat ten hoogste %d</translation>
    </message>
    <message>
        <source>node %d: %s
</source>
        <translation>knooppunt %d: %s
</translation>
    </message>
    <message>
        <source>%s is not a node of the layout
</source>
        <translation>%s is geen knooppunt van het sporenplan
</translation>
    </message>
    <message>
        <source>layer %d has no root
</source>
        <translation>laag %d heeft geen beginknooppunt
</translation>
    </message>
    <message>
        <source>Too many nodes: a layout holds at most %d</source>
        <translation>Te veel knooppunten: een sporenplan bevat ten hoogste %d</translation>
    </message>
    <message>
        <source>Null track pointer</source>
        <translation>Nul-spoorpointer</translation>
    </message>
    <message>
        <source>Overview: %d sheets</source>
        <translation>Overzicht: %d vellen</translation>
    </message>
    <message>
        <source>, %d left out (crossed)</source>
        <translation>, %d weggelaten (doorgekruist)</translation>
    </message>
    <message>
        <source>page %d:%d</source>
        <translation>pagina %d:%d</translation>
    </message>
    <message>
        <source>overview of %d:%d
</source>
        <translation>overzicht van %d:%d
</translation>
    </message>
    <message>
        <source>%lld pages will be printed. Continue?</source>
        <translation>Er worden %lld pagina&apos;s afgedrukt. Doorgaan?</translation>
    </message>
    <message>
        <source>Cannot print
%s</source>
        <translation>Kan niet afdrukken
%s</translation>
    </message>
    <message>
        <source>cannot print: the printer could not be started</source>
        <translation>kan niet afdrukken: de printer kon niet worden gestart</translation>
    </message>
    <message>
        <source>sheet</source>
        <translation>vel</translation>
    </message>
    <message>
        <source>sheets</source>
        <translation>vellen</translation>
    </message>
    <message>
        <source>, %d left out</source>
        <translation>, %d weggelaten</translation>
    </message>
    <message>
        <source>page %d:%d left out</source>
        <translation>pagina %d:%d weggelaten</translation>
    </message>
    <message>
        <source>page %d:%d: cut here, lay this sheet over it</source>
        <translation>pagina %d:%d: hier knippen, dit vel eroverheen leggen</translation>
    </message>
    <message>
        <source>page %d:%d lies over this strip</source>
        <translation>pagina %d:%d ligt over deze strook</translation>
    </message>
    <message>
        <source>Too many nodes</source>
        <translation>Te veel knooppunten</translation>
    </message>
    <message>
        <source>Too few corners: shape %d needs at least %s</source>
        <translation>Te weinig hoeken: vorm %d heeft er minstens %s nodig</translation>
    </message>
    <message>
        <source>three</source>
        <translation>drie</translation>
    </message>
    <message>
        <source>two</source>
        <translation>twee</translation>
    </message>
    <message>
        <source>Number out of range: corner %d of shape %d lies beyond %s mm from the origin</source>
        <translation>Getal buiten bereik: hoek %d van vorm %d ligt verder dan %s mm van de oorsprong</translation>
    </message>
    <message>
        <source>Too many corners: the board takes %d frame elements, and a frame holds at most %d</source>
        <translation>Te veel hoeken: de plaat neemt %d kaderelementen in, en een kader bevat ten hoogste %d</translation>
    </message>
    <message>
        <source>Unknown tag type %s
line %d, file %s
%s</source>
        <translation>Onbekend tagtype %s
regel %d, bestand %s
%s</translation>
    </message>
    <message>
        <source>Unknown tag type %s
line %d, file %s</source>
        <translation>Onbekend tagtype %s
regel %d, bestand %s</translation>
    </message>
    <message>
        <source>the frame&apos;s line leads beyond %s mm from the origin</source>
        <translation>de lijn van het kader loopt verder dan %s mm van de oorsprong</translation>
    </message>
    <message>
        <source>too many elements in frame
%s</source>
        <translation>te veel elementen in het kader
%s</translation>
    </message>
    <message>
        <source>a frame holds at most %d elements</source>
        <translation>een kader bevat ten hoogste %d elementen</translation>
    </message>
    <message>
        <source>Missing file: default.frm</source>
        <translation>Bestand ontbreekt: default.frm</translation>
    </message>
    <message>
        <source>Node: NONE</source>
        <translation>Knooppunt: GEEN</translation>
    </message>
    <message>
        <source>Layer %d, Node %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Track %s %s</source>
        <translation>Laag %d, knooppunt %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, spoor %s %s</translation>
    </message>
    <message>
        <source>Node %d-%d, Distance=%s x=%s y=%s z=%s a=%s</source>
        <translation>Knooppunt %d-%d, afstand=%s x=%s y=%s z=%s a=%s</translation>
    </message>
    <message>
        <source>Scale: %s %s, Offset: %s %s</source>
        <translation>Schaal: %s %s, verschuiving: %s %s</translation>
    </message>
    <message>
        <source>Extent: %s:%s:%s %s:%s:%s</source>
        <translation>Omvang: %s:%s:%s %s:%s:%s</translation>
    </message>
    <message>
        <source>the first track&apos;s start</source>
        <translation>het begin van het eerste spoor</translation>
    </message>
    <message>
        <source>the first track&apos;s end</source>
        <translation>het einde van het eerste spoor</translation>
    </message>
    <message>
        <source>the second track&apos;s start</source>
        <translation>het begin van het tweede spoor</translation>
    </message>
    <message>
        <source>the second track&apos;s end</source>
        <translation>het einde van het tweede spoor</translation>
    </message>
    <message>
        <source>its start</source>
        <translation>zijn begin</translation>
    </message>
    <message>
        <source>its end</source>
        <translation>zijn einde</translation>
    </message>
    <message>
        <source>the points</source>
        <translation>de tongzijde</translation>
    </message>
    <message>
        <source>the straight end</source>
        <translation>het rechte einde</translation>
    </message>
    <message>
        <source>the diverging end</source>
        <translation>het afbuigende einde</translation>
    </message>
    <message>
        <source>the left end</source>
        <translation>het linkereinde</translation>
    </message>
    <message>
        <source>the right end</source>
        <translation>het rechtereinde</translation>
    </message>
    <message>
        <source>the end of the first route</source>
        <translation>het einde van de eerste rijweg</translation>
    </message>
    <message>
        <source>the end of the second route</source>
        <translation>het einde van de tweede rijweg</translation>
    </message>
    <message>
        <source>the end of the third route</source>
        <translation>het einde van de derde rijweg</translation>
    </message>
    <message>
        <source>the end of the first branch</source>
        <translation>het einde van de eerste tak</translation>
    </message>
    <message>
        <source>the end of the second branch</source>
        <translation>het einde van de tweede tak</translation>
    </message>
    <message>
        <source>%s, entered at %s</source>
        <translation>%s, gelegd vanaf %s</translation>
    </message>
    <message>
        <source>%s, entered at end %d</source>
        <translation>%s, gelegd vanaf einde %d</translation>
    </message>
    <message>
        <source>article number %s</source>
        <translation>artikelnummer %s</translation>
    </message>
    <message>
        <source>bad number, %s</source>
        <translation>ongeldig getal, %s</translation>
    </message>
    <message>
        <source>geometry differs by %s mm</source>
        <translation>geometrie wijkt %s mm af</translation>
    </message>
    <message>
        <source>geometry differs by %s°</source>
        <translation>geometrie wijkt %s° af</translation>
    </message>
    <message>
        <source>cannot read: %s</source>
        <translation>kan niet lezen: %s</translation>
    </message>
    <message>
        <source>not a catalogue: %s</source>
        <translation>geen catalogus: %s</translation>
    </message>
    <message>
        <source>groups nest more than %d deep</source>
        <translation>groepen zijn meer dan %d niveaus diep genest</translation>
    </message>
    <message>
        <source>nothing to repeat before %c</source>
        <translation>niets te herhalen vóór %c</translation>
    </message>
    <message>
        <source>a count above %d</source>
        <translation>een aantal boven %d</translation>
    </message>
    <message>
        <source>\%c needs %zu hex digits</source>
        <translation>\%c vraagt om %zu hexadecimale cijfers</translation>
    </message>
    <message>
        <source>no class [:%s:]</source>
        <translation>geen klasse [:%s:]</translation>
    </message>
    <message>
        <source>line %d: %s</source>
        <translation>regel %d: %s</translation>
    </message>
    <message>
        <source>line %d: the record has no header</source>
        <translation>regel %d: het record heeft geen kop</translation>
    </message>
    <message>
        <source>line %d: the quote around the record&apos;s header is not closed</source>
        <translation>regel %d: het aanhalingsteken rond de kop van het record is niet gesloten</translation>
    </message>
    <message>
        <source>line %d: a number is missing</source>
        <translation>regel %d: er ontbreekt een getal</translation>
    </message>
    <message>
        <source>holds a NUL byte</source>
        <translation>bevat een NUL-byte</translation>
    </message>
    <message>
        <source>holds no TURNOUT record</source>
        <translation>bevat geen TURNOUT-record</translation>
    </message>
    <message>
        <source>No problems found; %s.</source>
        <translation>Geen problemen gevonden; %s.</translation>
    </message>
    <message>
        <source>a number is too large: %s</source>
        <translation>een getal is te groot: %s</translation>
    </message>
    <message>
        <source>a number is not a number: %s</source>
        <translation>een getal is geen getal: %s</translation>
    </message>
    <message>
        <source>a number has text after it: %s</source>
        <translation>een getal wordt gevolgd door tekst: %s</translation>
    </message>
    <message>
        <source>the track library %s that the layout names cannot be found</source>
        <translation>de sporenbibliotheek %s die het sporenplan noemt, is niet te vinden</translation>
    </message>
    <message>
        <source>the frame file %s that the layout names cannot be found</source>
        <translation>het kaderbestand %s dat het sporenplan noemt, is niet te vinden</translation>
    </message>
    <message>
        <source>the line is no record of a layout file: %s</source>
        <translation>de regel is geen record van een sporenplan: %s</translation>
    </message>
    <message>
        <source>the length of a flexible piece is negative: %s</source>
        <translation>de lengte van een flexrailsstuk is negatief: %s</translation>
    </message>
    <message>
        <source>the radius of a flexible piece is below %s mm: %s</source>
        <translation>de straal van een flexrailsstuk is kleiner dan %s mm: %s</translation>
    </message>
    <message>
        <source>a bent flexible piece lacks its radius or its length</source>
        <translation>een gebogen flexrailsstuk mist zijn straal of zijn lengte</translation>
    </message>
    <message>
        <source>the track library is named after the first nodes; its record ($) must come before them</source>
        <translation>de sporenbibliotheek wordt na de eerste knooppunten genoemd; haar record ($) moet ervoor staan</translation>
    </message>
    <message>
        <source>the line cannot be read</source>
        <translation>de regel kan niet worden gelezen</translation>
    </message>
    <message>
        <source>cannot save: %s</source>
        <translation>kan niet opslaan: %s</translation>
    </message>
    <message>
        <source>a number is infinite: %s</source>
        <translation>een getal is oneindig: %s</translation>
    </message>
    <message>
        <source>a number is written in hexadecimal: %s</source>
        <translation>een getal is hexadecimaal geschreven: %s</translation>
    </message>
    <message>
        <source>a number is beyond the range -%s to %s: %s</source>
        <translation>een getal ligt buiten het bereik -%s tot %s: %s</translation>
    </message>
    <message>
        <source>the file is larger than the %zu MB that this kind of file may have</source>
        <translation>het bestand is groter dan de %zu MB die dit soort bestand mag hebben</translation>
    </message>
    <message>
        <source>the file cannot be read: %s</source>
        <translation>het bestand kan niet gelezen worden: %s</translation>
    </message>
    <message>
        <source>it is a folder, a device or a pipe, not a file</source>
        <translation>het is een map, een apparaat of een pipe, geen bestand</translation>
    </message>
    <message>
        <source>the file is not there</source>
        <translation>het bestand is er niet</translation>
    </message>
    <message>
        <source>the file may not be read (permission denied)</source>
        <translation>het bestand mag niet gelezen worden (toegang geweigerd)</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>PDF files</source>
        <translation>PDF-bestanden</translation>
    </message>
    <message>
        <source>Poster PDF on A4 sheets</source>
        <translation>Poster-PDF op A4-vellen</translation>
    </message>
    <message>
        <source>Poster PDF on A3 sheets</source>
        <translation>Poster-PDF op A3-vellen</translation>
    </message>
    <message>
        <source>SVG files</source>
        <translation>SVG-bestanden</translation>
    </message>
    <message>
        <source>PNG files</source>
        <translation>PNG-bestanden</translation>
    </message>
    <message>
        <source>CSV parts lists</source>
        <translation>CSV-stuklijsten</translation>
    </message>
    <message>
        <source>glTF 3D models</source>
        <translation>glTF-3D-modellen</translation>
    </message>
    <message>
        <source>STL 3D models</source>
        <translation>STL-3D-modellen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
</context>
<context>
    <name>ExportBox</name>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Schaal</translation>
    </message>
    <message>
        <source>Fit to one &amp;page</source>
        <translation>Passend op één &amp;pagina</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Lagen</translation>
    </message>
    <message>
        <source>Layer &amp;%1</source>
        <translation>Laag &amp;%1</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Spoor</translation>
    </message>
    <message>
        <source>Ra&amp;ils and sleepers</source>
        <translation>&amp;Spoorstaven en dwarsliggers</translation>
    </message>
    <message>
        <source>Piece &amp;names</source>
        <translation>&amp;Namen van de stukken</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Raster</translation>
    </message>
    <message>
        <source>&amp;Frame</source>
        <translation>&amp;Kader</translation>
    </message>
    <message>
        <source>&amp;Resolution (dpi)</source>
        <translation>Reso&amp;lutie (dpi)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Sheets: %1</source>
        <translation>Vellen: %1</translation>
    </message>
</context>
<context>
    <name>FlexBox</name>
    <message>
        <source>Flexible Length</source>
        <translation>Lengte flexrails</translation>
    </message>
    <message>
        <source>&amp;Length</source>
        <translation>&amp;Lengte</translation>
    </message>
    <message>
        <source>&amp;Radius (0 straight, below 0 right)</source>
        <translation>&amp;Straal (0 recht, onder 0 rechts)</translation>
    </message>
    <message>
        <source>&amp;Easement: the radius changes evenly</source>
        <translation>&amp;Overgangsboog: de straal verandert gelijkmatig</translation>
    </message>
    <message>
        <source>&amp;From radius (0 straight)</source>
        <translation>&amp;Vanaf straal (0 recht)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;Calc</source>
        <translation>Re&amp;kenen</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>&amp;Meer...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
</context>
<context>
    <name>GotoBox</name>
    <message>
        <source>Goto Node</source>
        <translation>Ga naar knooppunt</translation>
    </message>
    <message>
        <source>Node number</source>
        <translation>Knooppuntnummer</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>GuideWindow</name>
    <message>
        <source>Ferrovel - Keys and Mouse</source>
        <translation>Ferrovel - Toetsen en muis</translation>
    </message>
    <message>
        <source>Ferrovel - User Guide</source>
        <translation>Ferrovel - Handleiding</translation>
    </message>
</context>
<context>
    <name>JoinBox</name>
    <message>
        <source>Join Settings</source>
        <translation>Verbindingsinstellingen</translation>
    </message>
    <message>
        <source>Minimum &amp;radius (0 the library&apos;s smallest curve)</source>
        <translation>Minimale &amp;straal (0: kleinste boog van de bibliotheek)</translation>
    </message>
    <message>
        <source>&amp;Easements: every turn begins and ends gently</source>
        <translation>&amp;Overgangsbogen: elke bocht begint en eindigt geleidelijk</translation>
    </message>
    <message>
        <source>&amp;Tolerance: track closes within</source>
        <translation>&amp;Tolerantie: spoor sluit binnen</translation>
    </message>
    <message>
        <source>and within &amp;degrees</source>
        <translation>en binnen &amp;graden</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;Calc</source>
        <translation>Re&amp;kenen</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>&amp;Meer...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
</context>
<context>
    <name>LayoutView</name>
    <message>
        <source>&amp;Distance</source>
        <translation>&amp;Afstand</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>&amp;Wijzigen</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Tonen</translation>
    </message>
    <message>
        <source>&amp;Pan</source>
        <translation>&amp;Verschuiven</translation>
    </message>
    <message>
        <source>&amp;Align</source>
        <translation>&amp;Uitlijnen</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>Ver&amp;binden</translation>
    </message>
    <message>
        <source>Pr&amp;ofile</source>
        <translation>Hoogte&amp;profiel</translation>
    </message>
    <message>
        <source>&amp;3D View</source>
        <translation>&amp;3D-weergave</translation>
    </message>
</context>
<context>
    <name>LibraryChooser</name>
    <message>
        <source>All scales</source>
        <translation>Alle schalen</translation>
    </message>
    <message>
        <source>Yours</source>
        <translation>Eigen</translation>
    </message>
    <message>
        <source>Catalogue, to import</source>
        <translation>Catalogus, te importeren</translation>
    </message>
    <message>
        <source>Libraries found:</source>
        <translation>Gevonden bibliotheken:</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliotheek</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Schaal</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Fabrikant</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Stukken</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Bron</translation>
    </message>
    <message>
        <source>&amp;Use this library</source>
        <translation>Deze bibliotheek &amp;gebruiken</translation>
    </message>
    <message>
        <source>Catalogues</source>
        <translation>Catalogi</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>(untitled)</source>
        <translation>(naamloos)</translation>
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
<context>
    <name>ModifyBox</name>
    <message>
        <source>Modify</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Node %1</source>
        <translation>Knooppunt %1</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>Laag %1</translation>
    </message>
    <message>
        <source>&amp;Z pos</source>
        <translation>&amp;Z-positie</translation>
    </message>
    <message>
        <source>&amp;Fixed Z position</source>
        <translation>&amp;Vaste Z-positie</translation>
    </message>
    <message>
        <source>&amp;Hidden track</source>
        <translation>Verbor&amp;gen spoor</translation>
    </message>
    <message>
        <source>&amp;Bridge track</source>
        <translation>&amp;Brugspoor</translation>
    </message>
    <message>
        <source>&amp;Electric break</source>
        <translation>&amp;Elektrische onderbreking</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;Calc</source>
        <translation>Re&amp;kenen</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>&amp;Meer...</translation>
    </message>
</context>
<context>
    <name>MoreDlg</name>
    <message>
        <source>Node coordinates</source>
        <translation>Coördinaten van knooppunten</translation>
    </message>
    <message>
        <source>node</source>
        <translation>knooppunt</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>onbekend</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Afstand</translation>
    </message>
    <message>
        <source>flex</source>
        <translation>flex</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Node %1</source>
        <translation>Knooppunt %1</translation>
    </message>
</context>
<context>
    <name>NumericDialog</name>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
</context>
<context>
    <name>OutOfMemory</name>
    <message>
        <source>Out of global memory
Stop another application and Retry
or Cancel the current application</source>
        <translation>Onvoldoende globaal geheugen
Sluit een ander programma en kies Opnieuw
of Annuleer het huidige programma</translation>
    </message>
    <message>
        <source>FATAL ERROR</source>
        <translation>FATALE FOUT</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>Print - %1</source>
        <translation>Afdrukken - %1</translation>
    </message>
    <message>
        <source>Print Preview - %1 (%2:%3)</source>
        <translation>Afdrukvoorbeeld - %1 (%2:%3)</translation>
    </message>
</context>
<context>
    <name>ProfileWindow</name>
    <message>
        <source>Profile</source>
        <translation>Profiel</translation>
    </message>
    <message>
        <source>Turnout:</source>
        <translation>Wissel:</translation>
    </message>
    <message>
        <source>From node %1</source>
        <translation>Vanaf knooppunt %1</translation>
    </message>
    <message>
        <source>node %1</source>
        <translation>knooppunt %1</translation>
    </message>
    <message>
        <source>main line</source>
        <translation>hoofdspoor</translation>
    </message>
    <message>
        <source>branch %1</source>
        <translation>aftakking %1</translation>
    </message>
</context>
<context>
    <name>RotateBox</name>
    <message>
        <source>Move &amp; Rotate</source>
        <translation>Verplaatsen en roteren</translation>
    </message>
    <message>
        <source>&amp;X pos</source>
        <translation>&amp;X-positie</translation>
    </message>
    <message>
        <source>&amp;Y pos</source>
        <translation>&amp;Y-positie</translation>
    </message>
    <message>
        <source>&amp;Z pos</source>
        <translation>&amp;Z-positie</translation>
    </message>
    <message>
        <source>&amp;Angle</source>
        <translation>&amp;Hoek</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;Calc</source>
        <translation>Re&amp;kenen</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>&amp;Meer...</translation>
    </message>
</context>
<context>
    <name>ScaleDlg</name>
    <message>
        <source>Select scale</source>
        <translation>Schaal kiezen</translation>
    </message>
    <message>
        <source>&amp;Scale factor 1:X</source>
        <translation>&amp;Schaalfactor 1:X</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;Calc</source>
        <translation>Re&amp;kenen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
</context>
<context>
    <name>SceneView</name>
    <message>
        <source>3D View</source>
        <translation>3D-weergave</translation>
    </message>
</context>
<context>
    <name>TrackMenu</name>
    <message>
        <source>Tracks</source>
        <translation>Sporen</translation>
    </message>
</context>
<context>
    <name>ZRangeBox</name>
    <message>
        <source>Z range</source>
        <translation>Z-bereik</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Alles</translation>
    </message>
    <message>
        <source>&amp;Calc</source>
        <translation>Re&amp;kenen</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>&amp;Meer...</translation>
    </message>
</context>
</TS>
