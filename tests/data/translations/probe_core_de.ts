<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Made-up translations of a few of the core's texts, to show how patterns are filled. -->
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Core</name>
    <message>
        <source>Cannot save layout %s
%s</source>
        <translation>[Speichern: %s
%s]</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>[Platte voll]</translation>
    </message>
    <message>
        <source>Too steep: %s %% from node %d to node %d</source>
        <translation>[Zu steil: %s %% von %d bis %d]</translation>
    </message>
    <message>
        <source>node %d</source>
        <translation>[Knoten %d]</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>[Ändern]</translation>
    </message>
    <message>
        <source>%d sheets</source>
        <translation>[%d Blätter, %d]</translation>
    </message>
    <message>
        <source>Number out of range
%s</source>
        <translation>[Zahl zu groß]
%s</translation>
    </message>
    <message>
        <source>a step of %g degrees gives %.0f tracks</source>
        <translation>[%g Grad, %.0f Gleise]</translation>
    </message>
</context>
</TS>
