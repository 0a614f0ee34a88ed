<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name>AbortDialog</name>
    <message>
        <source>Printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AboutBox</name>
    <message>
        <source>Railroad Layout Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plans model-railroad track layouts to scale.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>version </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Not enough memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot carry out the command
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoardBox</name>
    <message>
        <source>Board edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baseboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag a corner of the marked shape; hold Shift for whole millimetres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;L shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;U shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Polygon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board &amp;edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Opening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room &amp;wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clo&amp;sed: the last corner joins the first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corners (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add co&amp;rner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove cor&amp;ner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use for new la&amp;youts: File New starts on this board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. %2, %3 corners%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The board covers %1 × %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No board edge yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; it takes %1 of the %2 elements a frame holds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Saved in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Not saved yet: OK asks for a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inch</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalcBox</name>
    <message>
        <source>calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Expression:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CatalogueImportDialog</name>
    <message>
        <source>Save as library...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import track from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piece</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left out (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 pieces chosen: they use %3 of the library&apos;s %4 places%5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, too many.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save %1
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none of its pieces can be converted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot import %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CheckWindow</name>
    <message>
        <source>Check Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check &amp;Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steepest grade:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clearance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board margin:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Layer &amp;1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate layer 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer &amp;2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate layer 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer &amp;3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate layer 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer &amp;4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate layer 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer &amp;5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate layer 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer &amp;6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate layer 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer &amp;7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate layer 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer &amp;8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate layer 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle change/insert mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load &amp;Frame...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load layout frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load Track...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load track menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Track List...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save track listing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Modify...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify current node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start new layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select printer scale 1:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select printer scale 1:10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select printer scale 1:2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select printer scale 1:20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select printer scale 1:5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select printer scale 1:50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save layout file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select scale 1:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select scale 1:10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select scale 1:2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select scale 1:20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select scale 1:5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select scale 1:50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display layer 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display layer 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display layer 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display layer 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display layer 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display layer 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display layer 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display layer 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Debug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable debug output window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Extent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show layout extents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Scaling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show scale and scroll data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show memory usage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track &amp;Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display track menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;1Swap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap node 1 &amp; 2 on turnout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;2Swap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap node 2 &amp; 3 on turnout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Thick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw thick track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show distance between nodes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify selected node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Projected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in projected mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show info on selected node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select custom scaling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected track node number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the display window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>toggle track colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>turn off track colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>turn on track colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;inch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fit Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the whole layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set change mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable layer 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable layer 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable layer 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable layer 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable layer 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable layer 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable layer 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable layer 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Who made the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calculator...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show circle centers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy track to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move track to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete one track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show layout frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Goto node...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goto node by number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show measuring grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set insert mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Boxes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show nodes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open layout file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste track from clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in procjected mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rotate...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate and move layer root node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show node coordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show node numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in station mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Z range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set vertical clipping range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Te&amp;xt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;do	Ctrl+Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo the change undone last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User &amp;Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the user guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keys and Mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show every key and mouse action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the sheets that Print makes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a layout file used lately</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open this layout file again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the plan as PDF, SVG or PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export &amp;Parts List...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the parts list for a spreadsheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import Track...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert a track catalogue into a library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit &amp;Baseboard...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw the baseboard, its openings and walls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gra&amp;des</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour the track by its grade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pr&amp;ofile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the height profile from the current node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the height profile from the selected node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Check Layout...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check grades, clearances and gaps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;3D View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the layout in 3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the layout in 3D about the selected node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw both rails and the sleepers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piece &amp;Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write each piece&apos;s name beside it on the sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the track from the current to the hit node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join &amp;Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum radius, easements and closing tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language spoken from the next start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speak the system&apos;s language from the next start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speak English from the next start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speak German from the next start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speak French from the next start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speak Dutch from the next start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes effect at the next start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>Import track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalogues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A library changes only while no piece is laid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard all editing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu: %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Parts List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV parts lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing file: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing file: %s (taken off the recent files)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ferrovel did not end normally. Open the recovery copy of %s from %s?
No deletes the copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recovery copy of %s is kept as %s: the next start offers it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write a recovery copy in %s
Your unsaved work is not protected by recovery copies: save it to keep it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>record that cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bad number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geometry differs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S-curve or easement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>turnout with a long straight lead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wye</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>curved turnout with unequal angles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>curved turnout with a straight lead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>three-way turnout with curved routes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>staggered three-way turnout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>three-way turnout with a long straight lead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>crossover or double track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>slip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>crossing with unequal arms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>turntable with tracks in more than five groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>turnout whose route bends both ways</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>three-way turnout whose route bends both ways</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>slip with unequal arms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>double track with staggered ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>buffer stop on a curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>buffer stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S-curve or easement of more than six parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ends that match no piece we can lay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a ) without its (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the pattern is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lookahead is not supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a ( without its )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an anchor cannot repeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a count in braces is malformed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a \ at the end of the pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>\c needs a letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>\u above \u00ff is no single byte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>back-references are not supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a [ without its ]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a range in brackets is malformed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>step %s %s to node %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and %s more %s, not listed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>node %d to node %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>node %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too steep: a step of %s from node %d to node %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too steep: %s %% from node %d to node %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too low: node %d crosses node %d at %s, %s apart in height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too close: node %d passes node %d at %s, %s apart, %s in height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gap: node %d (z %s) misses node %d (z %s) by %s and %s°; Join can close it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height step: %s where node %d meets node %d%s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, both at fixed heights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off the board: %s runs into a room wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off the board: %s reaches %s %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>past the board&apos;s edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>into an opening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Near the edge: %s passes %s from %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%zu %s the track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>join closes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>joins close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %zu of them within the tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %zu %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>height step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>height steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %zu off the board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %zu near the edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%zu %s found (%zu too steep, %zu too low or close, %zu %s%s); %s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>problems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gaps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save frame %s
%s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baseboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose at least one layer to export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The resolution must be a whole number from %d to %d dpi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no current node for align</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no shift node for align</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no hit node for align</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no flexible track in the library for align</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, closes on node %d by %s and %s°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lay Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t change to fewer nodes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must delete the branches first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no current node for join</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no hit node for join</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current &amp; Hit Node are the same node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join starts at an open end: node %d carries track already</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no flexible track in the library for join</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No join from node %d to node %d has the minimum radius %s: it would need a radius of %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No join from node %d reaches node %d: it lies behind the current node or faces away from it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%d x %d pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s x %s mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%d sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page %d:%d of %d:%d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%zu piece names left out where they would overlap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to export to %s: the chosen layers hold no track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot export %s: it would be %s; choose a smaller scale%s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> or a lower resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot export %s: the model would be %s, more than %s file holds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a glTF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an STL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %s
%s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zero next node on %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error opening file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can only paste to END node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to paste: copy or cut some track first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save layout %s
%s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File load error%s%s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected ZERO next track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the paste record (P) comes before the count record (+)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the paste record (P) names node %ld, beyond the count %ld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the count record (+) holds a negative count: %ld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the count record (+) names %ld nodes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the layer record (@) comes before the count record (+)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the layer number %ld is not one of 1 to %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the root node %ld of layer %ld is beyond the count %ld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no node record gives the root node %ld of layer %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %c record comes before the count record (+)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %c record names node %ld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %c record names node %ld, beyond the count %ld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %c record names node %ld, which no node record gave before it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the node record has no track name in double quotes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the node record comes before the count record (+)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the node number %ld is beyond the count %ld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the track library %s has no piece &quot;%s&quot; of variant %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>node %ld follows no earlier piece or layer record (a broken link)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>node %ld is given a second time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the node records give more than %d nodes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the piece of node %ld leads on to node %ld, beyond the count %ld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a bent flexible piece has the radius 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a flexible piece turns more than %d times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an end of a piece leads on to a node that no record gives (a broken link)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%ld ends of pieces lead on to nodes that no record gives (broken links)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file holds %zu nodes, and %ld layers need a root of their own beside them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many nodes in file: a layout holds at most %d
%s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File too large: %s
%s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zero node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this-&gt;prev-&gt;next!=this</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save track list %s
%s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder is read-only, so %s cannot be replaced safely</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no permission to replace %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no permission to write %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s is not a plain file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the links to %s go round in a circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s is in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file would be too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number out of range
%s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>positions must be whole numbers from %.0f to %.0f, each once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>positions must be whole numbers from 0 to %.0f, each once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a step of %g degrees gives no tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a step of %g degrees gives %.0f tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an end of the piece lies more than %s mm from its start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown track type %s
line %d, file %s
%s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing track name
line %d, file %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown track type %s
line %d, file %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many types
%s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a library holds at most %d rows, and %zu %s from this line to the end of the file %s left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>are</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing file: roco-n.trk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the track library %s that the layout names needs %zu rows, and a library holds at most %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>node %d: %s
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s is not a node of the layout
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>layer %d has no root
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many nodes: a layout holds at most %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Null track pointer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overview: %d sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %d left out (crossed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page %d:%d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>overview of %d:%d
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%lld pages will be printed. Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot print
%s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot print: the printer could not be started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %d left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page %d:%d left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page %d:%d: cut here, lay this sheet over it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page %d:%d lies over this strip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many nodes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too few corners: shape %d needs at least %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>three</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number out of range: corner %d of shape %d lies beyond %s mm from the origin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many corners: the board takes %d frame elements, and a frame holds at most %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown tag type %s
line %d, file %s
%s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown tag type %s
line %d, file %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the frame&apos;s line leads beyond %s mm from the origin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too many elements in frame
%s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a frame holds at most %d elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing file: default.frm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Node: NONE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer %d, Node %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Track %s %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Node %d-%d, Distance=%s x=%s y=%s z=%s a=%s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale: %s %s, Offset: %s %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extent: %s:%s:%s %s:%s:%s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the first track&apos;s start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the first track&apos;s end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the second track&apos;s start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the second track&apos;s end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the straight end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the diverging end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the left end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the right end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the end of the first route</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the end of the second route</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the end of the third route</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the end of the first branch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the end of the second branch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s, entered at %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s, entered at end %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>article number %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bad number, %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geometry differs by %s mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geometry differs by %s°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a catalogue: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>groups nest more than %d deep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing to repeat before %c</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a count above %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>\%c needs %zu hex digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no class [:%s:]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %d: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %d: the record has no header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %d: the quote around the record&apos;s header is not closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %d: a number is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holds a NUL byte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holds no TURNOUT record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No problems found; %s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a number is too large: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a number is not a number: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a number has text after it: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the track library %s that the layout names cannot be found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the frame file %s that the layout names cannot be found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the line is no record of a layout file: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the length of a flexible piece is negative: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the radius of a flexible piece is below %s mm: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a bent flexible piece lacks its radius or its length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the track library is named after the first nodes; its record ($) must come before them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the line cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot save: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a number is infinite: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a number is written in hexadecimal: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a number is beyond the range -%s to %s: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is larger than the %zu MB that this kind of file may have</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file cannot be read: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder, a device or a pipe, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is not there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file may not be read (permission denied)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>PDF files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poster PDF on A4 sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poster PDF on A3 sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV parts lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>glTF 3D models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STL 3D models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportBox</name>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit to one &amp;page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer &amp;%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ra&amp;ils and sleepers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piece &amp;names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Resolution (dpi)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheets: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FlexBox</name>
    <message>
        <source>Flexible Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Radius (0 straight, below 0 right)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Easement: the radius changes evenly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;From radius (0 straight)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GotoBox</name>
    <message>
        <source>Goto Node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Node number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GuideWindow</name>
    <message>
        <source>Ferrovel - Keys and Mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ferrovel - User Guide</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JoinBox</name>
    <message>
        <source>Join Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum &amp;radius (0 the library&apos;s smallest curve)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Easements: every turn begins and ends gently</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tolerance: track closes within</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and within &amp;degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LayoutView</name>
    <message>
        <source>&amp;Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Align</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pr&amp;ofile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;3D View</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibraryChooser</name>
    <message>
        <source>All scales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalogue, to import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Libraries found:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Use this library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalogues</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>(untitled)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModifyBox</name>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Node %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Z pos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fixed Z position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hidden track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bridge track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Electric break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MoreDlg</name>
    <message>
        <source>Node coordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Node %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NumericDialog</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutOfMemory</name>
    <message>
        <source>Out of global memory
Stop another application and Retry
or Cancel the current application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FATAL ERROR</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>Print - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Preview - %1 (%2:%3)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileWindow</name>
    <message>
        <source>Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turnout:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From node %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>node %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>main line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>branch %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RotateBox</name>
    <message>
        <source>Move &amp; Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;X pos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Y pos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Z pos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScaleDlg</name>
    <message>
        <source>Select scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Scale factor 1:X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SceneView</name>
    <message>
        <source>3D View</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrackMenu</name>
    <message>
        <source>Tracks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZRangeBox</name>
    <message>
        <source>Z range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mi&amp;nimum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ma&amp;ximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
