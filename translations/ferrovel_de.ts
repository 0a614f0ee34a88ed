<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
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
</TS>
