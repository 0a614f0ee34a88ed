<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Made-up texts that show where a translation reaches; not the program's German. -->
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Edit</source>
        <translation>[&amp;Edit]</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>&amp;Join</source>
        <translation>[&amp;Join]</translation>
    </message>
    <message>
        <source>Close the track from the current to the hit node</source>
        <translation>[äöü Close the track from the current to the hit node]</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>[&amp;Insert]</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>Open Layout</source>
        <translation>[Open Layout]</translation>
    </message>
    <message>
        <source>Layout files</source>
        <translation>[Layout files]</translation>
    </message>
    <message>
        <source>node %d</source>
        <translation>[node %d]</translation>
    </message>
</context>
</TS>
