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
    <message>
        <source>Layer %d, Node %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Track %s %s r=%s fixed, closes on node %d by %s and %s°</source>
        <translation>[Knoten %d/%d %s %s %s %s %s%% %s, %s %s r=%s fest, schließt an %d um %s und %s°]</translation>
    </message>
    <message>
        <source>Layer %d, Node %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Track %s, closes on node %d by %s and %s°</source>
        <translation>[Knoten %d/%d %s %s %s %s %s%% %s, %s, schließt an %d um %s und %s°]</translation>
    </message>
    <message>
        <source>%zu problems found (%s); %s.</source>
        <translation>[%zu Probleme (%s); %s.]</translation>
    </message>
    <message>
        <source>%zu too steep</source>
        <translation>[%zu zu steil]</translation>
    </message>
    <message>
        <source>%zu gaps</source>
        <translation>[%zu Lücken]</translation>
    </message>
    <message>
        <source>%zu joins close the track, %zu of them within the tolerance</source>
        <translation>[%zu Schlüsse, %zu davon in der Toleranz]</translation>
    </message>
</context>
</TS>
