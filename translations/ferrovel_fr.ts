<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>AbortDialog</name>
    <message>
        <source>Printing</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>AboutBox</name>
    <message>
        <source>Railroad Layout Tool</source>
        <translation>Outil de plans de réseaux ferroviaires</translation>
    </message>
    <message>
        <source>Plans model-railroad track layouts to scale.</source>
        <translation>Dessine à l&apos;échelle les plans de voie des réseaux miniatures.</translation>
    </message>
    <message>
        <source>version </source>
        <translation>version </translation>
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
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Échec inconnu</translation>
    </message>
    <message>
        <source>Cannot carry out the command
%1</source>
        <translation>Impossible d&apos;exécuter la commande
%1</translation>
    </message>
</context>
<context>
    <name>BoardBox</name>
    <message>
        <source>Board edge</source>
        <translation>Bord du plateau</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Ouverture</translation>
    </message>
    <message>
        <source>Room wall</source>
        <translation>Mur de la salle</translation>
    </message>
    <message>
        <source>Baseboard</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Drag a corner of the marked shape; hold Shift for whole millimetres</source>
        <translation>Faites glisser un coin de la forme marquée&#xa0;; Maj pour des millimètres entiers</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Formes</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>&amp;Rectangle</translation>
    </message>
    <message>
        <source>&amp;L shape</source>
        <translation>En &amp;L</translation>
    </message>
    <message>
        <source>&amp;U shape</source>
        <translation>En &amp;U</translation>
    </message>
    <message>
        <source>&amp;Polygon</source>
        <translation>&amp;Polygone</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>Suppri&amp;mer</translation>
    </message>
    <message>
        <source>Board &amp;edge</source>
        <translation>&amp;Bord du plateau</translation>
    </message>
    <message>
        <source>&amp;Opening</source>
        <translation>&amp;Ouverture</translation>
    </message>
    <message>
        <source>Room &amp;wall</source>
        <translation>Mur de la s&amp;alle</translation>
    </message>
    <message>
        <source>Clo&amp;sed: the last corner joins the first</source>
        <translation>&amp;Fermée&#xa0;: le dernier coin rejoint le premier</translation>
    </message>
    <message>
        <source>Corners (%1)</source>
        <translation>Coins (%1)</translation>
    </message>
    <message>
        <source>Add co&amp;rner</source>
        <translation>Ajouter un coi&amp;n</translation>
    </message>
    <message>
        <source>Remove cor&amp;ner</source>
        <translation>Re&amp;tirer un coin</translation>
    </message>
    <message>
        <source>Use for new la&amp;youts: File New starts on this board</source>
        <translation>Pour les nou&amp;veaux réseaux&#xa0;: Fichier Nouveau part de ce plateau</translation>
    </message>
    <message>
        <source>&amp;Calc</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>C&amp;harger...</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1. %2, %3 corners%4</source>
        <translation>%1. %2, %3 coins%4</translation>
    </message>
    <message>
        <source>, open</source>
        <translation>, ouverte</translation>
    </message>
    <message>
        <source>The board covers %1 × %2 %3</source>
        <translation>Le plateau couvre %1 × %2 %3</translation>
    </message>
    <message>
        <source>No board edge yet</source>
        <translation>Pas encore de bord de plateau</translation>
    </message>
    <message>
        <source>; it takes %1 of the %2 elements a frame holds.</source>
        <translation>&#xa0;; il occupe %1 des %2 éléments que contient un cadre.</translation>
    </message>
    <message>
        <source> Saved in %1.</source>
        <translation> Enregistré dans %1.</translation>
    </message>
    <message>
        <source> Not saved yet: OK asks for a file.</source>
        <translation> Pas encore enregistré&#xa0;: OK demandera un fichier.</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>pouce</translation>
    </message>
</context>
<context>
    <name>CalcBox</name>
    <message>
        <source>calculator</source>
        <translation>calculatrice</translation>
    </message>
    <message>
        <source>&amp;Expression:</source>
        <translation>&amp;Expression&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Calc</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>&amp;Plus...</translation>
    </message>
</context>
<context>
    <name>CatalogueImportDialog</name>
    <message>
        <source>Save as library...</source>
        <translation>Enregistrer comme bibliothèque...</translation>
    </message>
    <message>
        <source>Import track from %1</source>
        <translation>Importer des voies de %1</translation>
    </message>
    <message>
        <source>Piece</source>
        <translation>Pièce</translation>
    </message>
    <message>
        <source>Library line</source>
        <translation>Ligne de bibliothèque</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Left out (%1)</source>
        <translation>Écartées (%1)</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Raison</translation>
    </message>
    <message>
        <source>%1 of %2 pieces chosen: they use %3 of the library&apos;s %4 places%5</source>
        <translation>%1 pièces choisies sur %2&#xa0;: elles occupent %3 des %4 places de la bibliothèque%5</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>, too many.</source>
        <translation>, c&apos;est trop.</translation>
    </message>
    <message>
        <source>Save library</source>
        <translation>Enregistrer la bibliothèque</translation>
    </message>
    <message>
        <source>Track files</source>
        <translation>Bibliothèques de voies</translation>
    </message>
    <message>
        <source>Cannot save %1
%2</source>
        <translation>Impossible d&apos;enregistrer %1
%2</translation>
    </message>
    <message>
        <source>none of its pieces can be converted</source>
        <translation>aucune de ses pièces ne peut être convertie</translation>
    </message>
    <message>
        <source>Cannot import %1:
%2</source>
        <translation>Impossible d&apos;importer %1&#xa0;:
%2</translation>
    </message>
</context>
<context>
    <name>CheckWindow</name>
    <message>
        <source>Check Layout</source>
        <translation>Vérifier le réseau</translation>
    </message>
    <message>
        <source>Check &amp;Again</source>
        <translation>&amp;Revérifier</translation>
    </message>
    <message>
        <source>Steepest grade:</source>
        <translation>Pente maximale&#xa0;:</translation>
    </message>
    <message>
        <source>Clearance:</source>
        <translation>Hauteur libre&#xa0;:</translation>
    </message>
    <message>
        <source>Board margin:</source>
        <translation>Marge au bord&#xa0;:</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Layer &amp;1</source>
        <translation>Couche &amp;1</translation>
    </message>
    <message>
        <source>Activate layer 1</source>
        <translation>Rendre la couche 1 active</translation>
    </message>
    <message>
        <source>Layer &amp;2</source>
        <translation>Couche &amp;2</translation>
    </message>
    <message>
        <source>Activate layer 2</source>
        <translation>Rendre la couche 2 active</translation>
    </message>
    <message>
        <source>Layer &amp;3</source>
        <translation>Couche &amp;3</translation>
    </message>
    <message>
        <source>Activate layer 3</source>
        <translation>Rendre la couche 3 active</translation>
    </message>
    <message>
        <source>Layer &amp;4</source>
        <translation>Couche &amp;4</translation>
    </message>
    <message>
        <source>Activate layer 4</source>
        <translation>Rendre la couche 4 active</translation>
    </message>
    <message>
        <source>Layer &amp;5</source>
        <translation>Couche &amp;5</translation>
    </message>
    <message>
        <source>Activate layer 5</source>
        <translation>Rendre la couche 5 active</translation>
    </message>
    <message>
        <source>Layer &amp;6</source>
        <translation>Couche &amp;6</translation>
    </message>
    <message>
        <source>Activate layer 6</source>
        <translation>Rendre la couche 6 active</translation>
    </message>
    <message>
        <source>Layer &amp;7</source>
        <translation>Couche &amp;7</translation>
    </message>
    <message>
        <source>Activate layer 7</source>
        <translation>Rendre la couche 7 active</translation>
    </message>
    <message>
        <source>Layer &amp;8</source>
        <translation>Couche &amp;8</translation>
    </message>
    <message>
        <source>Activate layer 8</source>
        <translation>Rendre la couche 8 active</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Toggle change/insert mode</source>
        <translation>Basculer entre remplacement et insertion</translation>
    </message>
    <message>
        <source>Load &amp;Frame...</source>
        <translation>Charger le ca&amp;dre...</translation>
    </message>
    <message>
        <source>Load layout frame</source>
        <translation>Charger le cadre du réseau</translation>
    </message>
    <message>
        <source>&amp;Load Track...</source>
        <translation>&amp;Charger la bibliothèque...</translation>
    </message>
    <message>
        <source>Load track menu</source>
        <translation>Charger une bibliothèque dans le menu des voies</translation>
    </message>
    <message>
        <source>&amp;Track List...</source>
        <translation>&amp;Liste des voies...</translation>
    </message>
    <message>
        <source>Save track listing</source>
        <translation>Enregistrer la liste des voies</translation>
    </message>
    <message>
        <source>&amp;Modify...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <source>Modify current node</source>
        <translation>Modifier le nœud courant</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>Start new layout</source>
        <translation>Commencer un nouveau réseau</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Select printer scale 1:1</source>
        <translation>Choisir l&apos;échelle d&apos;impression 1:1</translation>
    </message>
    <message>
        <source>1:10</source>
        <translation>1:10</translation>
    </message>
    <message>
        <source>Select printer scale 1:10</source>
        <translation>Choisir l&apos;échelle d&apos;impression 1:10</translation>
    </message>
    <message>
        <source>1:2</source>
        <translation>1:2</translation>
    </message>
    <message>
        <source>Select printer scale 1:2</source>
        <translation>Choisir l&apos;échelle d&apos;impression 1:2</translation>
    </message>
    <message>
        <source>1:20</source>
        <translation>1:20</translation>
    </message>
    <message>
        <source>Select printer scale 1:20</source>
        <translation>Choisir l&apos;échelle d&apos;impression 1:20</translation>
    </message>
    <message>
        <source>1:5</source>
        <translation>1:5</translation>
    </message>
    <message>
        <source>Select printer scale 1:5</source>
        <translation>Choisir l&apos;échelle d&apos;impression 1:5</translation>
    </message>
    <message>
        <source>1:50</source>
        <translation>1:50</translation>
    </message>
    <message>
        <source>Select printer scale 1:50</source>
        <translation>Choisir l&apos;échelle d&apos;impression 1:50</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Save layout file</source>
        <translation>Enregistrer le fichier du réseau</translation>
    </message>
    <message>
        <source>Select scale 1:1</source>
        <translation>Choisir l&apos;échelle 1:1</translation>
    </message>
    <message>
        <source>Select scale 1:10</source>
        <translation>Choisir l&apos;échelle 1:10</translation>
    </message>
    <message>
        <source>Select scale 1:2</source>
        <translation>Choisir l&apos;échelle 1:2</translation>
    </message>
    <message>
        <source>Select scale 1:20</source>
        <translation>Choisir l&apos;échelle 1:20</translation>
    </message>
    <message>
        <source>Select scale 1:5</source>
        <translation>Choisir l&apos;échelle 1:5</translation>
    </message>
    <message>
        <source>Select scale 1:50</source>
        <translation>Choisir l&apos;échelle 1:50</translation>
    </message>
    <message>
        <source>Display layer 1</source>
        <translation>Afficher la couche 1</translation>
    </message>
    <message>
        <source>Display layer 2</source>
        <translation>Afficher la couche 2</translation>
    </message>
    <message>
        <source>Display layer 3</source>
        <translation>Afficher la couche 3</translation>
    </message>
    <message>
        <source>Display layer 4</source>
        <translation>Afficher la couche 4</translation>
    </message>
    <message>
        <source>Display layer 5</source>
        <translation>Afficher la couche 5</translation>
    </message>
    <message>
        <source>Display layer 6</source>
        <translation>Afficher la couche 6</translation>
    </message>
    <message>
        <source>Display layer 7</source>
        <translation>Afficher la couche 7</translation>
    </message>
    <message>
        <source>Display layer 8</source>
        <translation>Afficher la couche 8</translation>
    </message>
    <message>
        <source>&amp;Debug</source>
        <translation>&amp;Débogage</translation>
    </message>
    <message>
        <source>Enable debug output window</source>
        <translation>Activer la fenêtre de débogage</translation>
    </message>
    <message>
        <source>&amp;Extent</source>
        <translation>&amp;Emprise</translation>
    </message>
    <message>
        <source>Show layout extents</source>
        <translation>Afficher l&apos;emprise du réseau</translation>
    </message>
    <message>
        <source>&amp;Scaling</source>
        <translation>É&amp;chelle</translation>
    </message>
    <message>
        <source>Show scale and scroll data</source>
        <translation>Afficher l&apos;échelle et le défilement</translation>
    </message>
    <message>
        <source>&amp;Memory</source>
        <translation>&amp;Mémoire</translation>
    </message>
    <message>
        <source>Show memory usage</source>
        <translation>Afficher l&apos;occupation de la mémoire</translation>
    </message>
    <message>
        <source>Track &amp;Menu</source>
        <translation>&amp;Menu des voies</translation>
    </message>
    <message>
        <source>Display track menu</source>
        <translation>Afficher le menu des voies</translation>
    </message>
    <message>
        <source>&amp;1Swap</source>
        <translation>Permuter &amp;1-2</translation>
    </message>
    <message>
        <source>Swap node 1 &amp; 2 on turnout</source>
        <translation>Permuter les nœuds 1 et 2 de l&apos;aiguillage</translation>
    </message>
    <message>
        <source>&amp;2Swap</source>
        <translation>Permuter &amp;2-3</translation>
    </message>
    <message>
        <source>Swap node 2 &amp; 3 on turnout</source>
        <translation>Permuter les nœuds 2 et 3 de l&apos;aiguillage</translation>
    </message>
    <message>
        <source>&amp;Thick</source>
        <translation>Voie épai&amp;sse</translation>
    </message>
    <message>
        <source>Draw thick track</source>
        <translation>Dessiner la voie en trait épais</translation>
    </message>
    <message>
        <source>Show distance between nodes</source>
        <translation>Afficher la distance entre les nœuds</translation>
    </message>
    <message>
        <source>Modify selected node</source>
        <translation>Modifier le nœud sélectionné</translation>
    </message>
    <message>
        <source>&amp;Projected</source>
        <translation>&amp;Projeté</translation>
    </message>
    <message>
        <source>Show in projected mode</source>
        <translation>Afficher en mode projeté</translation>
    </message>
    <message>
        <source>Show info on selected node</source>
        <translation>Afficher les infos du nœud sélectionné</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>Pe&amp;rsonnalisée</translation>
    </message>
    <message>
        <source>Select custom scaling</source>
        <translation>Choisir une échelle personnalisée</translation>
    </message>
    <message>
        <source>Selected track node number</source>
        <translation>Numéro du nœud sélectionné</translation>
    </message>
    <message>
        <source>Move the display window</source>
        <translation>Déplacer la fenêtre d&apos;affichage</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>C&amp;ouleurs</translation>
    </message>
    <message>
        <source>toggle track colors</source>
        <translation>basculer les couleurs des voies</translation>
    </message>
    <message>
        <source>turn off track colors</source>
        <translation>désactiver les couleurs des voies</translation>
    </message>
    <message>
        <source>turn on track colors</source>
        <translation>activer les couleurs des voies</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Ali&amp;gner</translation>
    </message>
    <message>
        <source>&amp;mm</source>
        <translation>&amp;mm</translation>
    </message>
    <message>
        <source>&amp;inch</source>
        <translation>&amp;pouce</translation>
    </message>
    <message>
        <source>&amp;Fit Layout</source>
        <translation>&amp;Ajuster au réseau</translation>
    </message>
    <message>
        <source>Show the whole layout</source>
        <translation>Afficher tout le réseau</translation>
    </message>
    <message>
        <source>Set change mode</source>
        <translation>Passer en mode remplacement</translation>
    </message>
    <message>
        <source>Enable layer 1</source>
        <translation>Activer la couche 1</translation>
    </message>
    <message>
        <source>Enable layer 2</source>
        <translation>Activer la couche 2</translation>
    </message>
    <message>
        <source>Enable layer 3</source>
        <translation>Activer la couche 3</translation>
    </message>
    <message>
        <source>Enable layer 4</source>
        <translation>Activer la couche 4</translation>
    </message>
    <message>
        <source>Enable layer 5</source>
        <translation>Activer la couche 5</translation>
    </message>
    <message>
        <source>Enable layer 6</source>
        <translation>Activer la couche 6</translation>
    </message>
    <message>
        <source>Enable layer 7</source>
        <translation>Activer la couche 7</translation>
    </message>
    <message>
        <source>Enable layer 8</source>
        <translation>Activer la couche 8</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>Who made the program</source>
        <translation>Les auteurs du programme</translation>
    </message>
    <message>
        <source>&amp;Calculator...</source>
        <translation>Calcula&amp;trice...</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>Show circle centers</source>
        <translation>Afficher les centres des cercles</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Copier	Ctrl+C</translation>
    </message>
    <message>
        <source>Copy track to clipboard</source>
        <translation>Copier la voie dans le presse-papiers</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>Co&amp;uper	Ctrl+X</translation>
    </message>
    <message>
        <source>Move track to clipboard</source>
        <translation>Déplacer la voie dans le presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Delete one track</source>
        <translation>Supprimer une pièce de voie</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Leave program</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>&amp;Frame</source>
        <translation>&amp;Cadre</translation>
    </message>
    <message>
        <source>Show layout frame</source>
        <translation>Afficher le cadre du réseau</translation>
    </message>
    <message>
        <source>&amp;Goto node...</source>
        <translation>Aller au nœu&amp;d...</translation>
    </message>
    <message>
        <source>Goto node by number</source>
        <translation>Aller à un nœud par son numéro</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Grille</translation>
    </message>
    <message>
        <source>Show measuring grid</source>
        <translation>Afficher la grille de mesure</translation>
    </message>
    <message>
        <source>Set insert mode</source>
        <translation>Passer en mode insertion</translation>
    </message>
    <message>
        <source>&amp;Boxes</source>
        <translation>&amp;Repères</translation>
    </message>
    <message>
        <source>Show nodes</source>
        <translation>Afficher les nœuds</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Open layout file</source>
        <translation>Ouvrir un fichier de réseau</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>C&amp;oller	Ctrl+V</translation>
    </message>
    <message>
        <source>Paste track from clipboard</source>
        <translation>Coller la voie du presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Print layout</source>
        <translation>Imprimer le réseau</translation>
    </message>
    <message>
        <source>Show in procjected mode</source>
        <translation>Afficher en mode projeté</translation>
    </message>
    <message>
        <source>&amp;Rotate...</source>
        <translation>&amp;Pivoter...</translation>
    </message>
    <message>
        <source>Rotate and move layer root node</source>
        <translation>Pivoter et déplacer le nœud racine de la couche</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Legend</source>
        <translation>&amp;Légende</translation>
    </message>
    <message>
        <source>Show node coordinates</source>
        <translation>Afficher les coordonnées des nœuds</translation>
    </message>
    <message>
        <source>&amp;Number</source>
        <translation>&amp;Numéros</translation>
    </message>
    <message>
        <source>Show node numbers</source>
        <translation>Afficher les numéros des nœuds</translation>
    </message>
    <message>
        <source>Show in station mode</source>
        <translation>Afficher en mode développé</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>&amp;Z range</source>
        <translation>Plage &amp;Z</translation>
    </message>
    <message>
        <source>Set vertical clipping range</source>
        <translation>Régler la plage de hauteurs affichée</translation>
    </message>
    <message>
        <source>Te&amp;xt</source>
        <translation>Te&amp;xte</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Annuler	Ctrl+Z</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Annuler la dernière modification</translation>
    </message>
    <message>
        <source>Re&amp;do	Ctrl+Y</source>
        <translation>&amp;Rétablir	Ctrl+Y</translation>
    </message>
    <message>
        <source>Redo the change undone last</source>
        <translation>Rétablir la dernière modification annulée</translation>
    </message>
    <message>
        <source>User &amp;Guide</source>
        <translation>&amp;Guide d&apos;utilisation</translation>
    </message>
    <message>
        <source>Show the user guide</source>
        <translation>Afficher le guide d&apos;utilisation</translation>
    </message>
    <message>
        <source>&amp;Keys and Mouse</source>
        <translation>&amp;Touches et souris</translation>
    </message>
    <message>
        <source>Show every key and mouse action</source>
        <translation>Afficher toutes les actions clavier et souris</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Aperçu a&amp;vant impression</translation>
    </message>
    <message>
        <source>Show the sheets that Print makes</source>
        <translation>Afficher les feuilles que produit l&apos;impression</translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>Open a layout file used lately</source>
        <translation>Ouvrir un fichier de réseau récent</translation>
    </message>
    <message>
        <source>Open this layout file again</source>
        <translation>Rouvrir ce fichier de réseau</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <source>Export the plan as PDF, SVG or PNG</source>
        <translation>Exporter le plan en PDF, SVG ou PNG</translation>
    </message>
    <message>
        <source>Export &amp;Parts List...</source>
        <translation>Exporter la no&amp;menclature...</translation>
    </message>
    <message>
        <source>Save the parts list for a spreadsheet</source>
        <translation>Enregistrer la nomenclature pour un tableur</translation>
    </message>
    <message>
        <source>&amp;Import Track...</source>
        <translation>&amp;Importer des voies...</translation>
    </message>
    <message>
        <source>Convert a track catalogue into a library</source>
        <translation>Convertir un catalogue de voies en bibliothèque</translation>
    </message>
    <message>
        <source>Edit &amp;Baseboard...</source>
        <translation>Modi&amp;fier le plateau...</translation>
    </message>
    <message>
        <source>Draw the baseboard, its openings and walls</source>
        <translation>Dessiner le plateau, ses ouvertures et les murs</translation>
    </message>
    <message>
        <source>Gra&amp;des</source>
        <translation>Pen&amp;tes</translation>
    </message>
    <message>
        <source>Colour the track by its grade</source>
        <translation>Colorer la voie selon sa pente</translation>
    </message>
    <message>
        <source>Pr&amp;ofile</source>
        <translation>Pro&amp;fil</translation>
    </message>
    <message>
        <source>Show the height profile from the current node</source>
        <translation>Profil des hauteurs depuis le nœud courant</translation>
    </message>
    <message>
        <source>Show the height profile from the selected node</source>
        <translation>Profil des hauteurs depuis le nœud sélectionné</translation>
    </message>
    <message>
        <source>&amp;Check Layout...</source>
        <translation>&amp;Vérifier le réseau...</translation>
    </message>
    <message>
        <source>Check grades, clearances and gaps</source>
        <translation>Vérifier pentes, gabarits et écarts</translation>
    </message>
    <message>
        <source>&amp;3D View</source>
        <translation>Vue 3&amp;D</translation>
    </message>
    <message>
        <source>Show the layout in 3D</source>
        <translation>Afficher le réseau en 3D</translation>
    </message>
    <message>
        <source>Show the layout in 3D about the selected node</source>
        <translation>Réseau en 3D autour du nœud sélectionné</translation>
    </message>
    <message>
        <source>&amp;Rails</source>
        <translation>R&amp;ails</translation>
    </message>
    <message>
        <source>Draw both rails and the sleepers</source>
        <translation>Dessiner les deux rails et les traverses</translation>
    </message>
    <message>
        <source>Piece &amp;Names</source>
        <translation>&amp;Noms des pièces</translation>
    </message>
    <message>
        <source>Write each piece&apos;s name beside it on the sheets</source>
        <translation>Écrire le nom de chaque pièce sur les feuilles</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Joindre</translation>
    </message>
    <message>
        <source>Close the track from the current to the hit node</source>
        <translation>Fermer la voie du nœud courant au nœud désigné</translation>
    </message>
    <message>
        <source>Join &amp;Settings...</source>
        <translation>Réglages de jo&amp;nction...</translation>
    </message>
    <message>
        <source>Minimum radius, easements and closing tolerance</source>
        <translation>Rayon mini, transitions et tolérance de fermeture</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>The language spoken from the next start</source>
        <translation>La langue parlée dès le prochain démarrage</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Système</translation>
    </message>
    <message>
        <source>Speak the system&apos;s language from the next start</source>
        <translation>Langue du système dès le prochain démarrage</translation>
    </message>
    <message>
        <source>Speak English from the next start</source>
        <translation>Anglais dès le prochain démarrage</translation>
    </message>
    <message>
        <source>Speak German from the next start</source>
        <translation>Allemand dès le prochain démarrage</translation>
    </message>
    <message>
        <source>Speak French from the next start</source>
        <translation>Français dès le prochain démarrage</translation>
    </message>
    <message>
        <source>Speak Dutch from the next start</source>
        <translation>Néerlandais dès le prochain démarrage</translation>
    </message>
    <message>
        <source>Takes effect at the next start</source>
        <translation>Prend effet au prochain démarrage</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>R&amp;emplacer</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Insérer</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>Import track</source>
        <translation>Importer un catalogue</translation>
    </message>
    <message>
        <source>Catalogues</source>
        <translation>Catalogues</translation>
    </message>
    <message>
        <source>A library changes only while no piece is laid</source>
        <translation>La bibliothèque ne change que tant qu&apos;aucune pièce n&apos;est posée</translation>
    </message>
    <message>
        <source>Discard all editing?</source>
        <translation>Abandonner toutes les modifications&#xa0;?</translation>
    </message>
    <message>
        <source>Menu: %d</source>
        <translation>Menu&#xa0;: %d</translation>
    </message>
    <message>
        <source>%s already exists.
Do you want to replace it?</source>
        <translation>%s existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Export Parts List</source>
        <translation>Exporter la nomenclature</translation>
    </message>
    <message>
        <source>CSV parts lists</source>
        <translation>Nomenclatures CSV</translation>
    </message>
    <message>
        <source>Missing file: %s</source>
        <translation>Fichier manquant&#xa0;: %s</translation>
    </message>
    <message>
        <source>Missing file: %s (taken off the recent files)</source>
        <translation>Fichier manquant&#xa0;: %s (retiré des fichiers récents)</translation>
    </message>
    <message>
        <source>Ferrovel did not end normally. Open the recovery copy of %s from %s?
No deletes the copy.</source>
        <translation>Ferrovel ne s&apos;est pas terminé normalement. Ouvrir la copie de secours de %s du %s&#xa0;?
Non supprime la copie.</translation>
    </message>
    <message>
        <source>The recovery copy of %s is kept as %s: the next start offers it again.</source>
        <translation>La copie de secours de %s est conservée sous %s&#xa0;: le prochain démarrage la proposera de nouveau.</translation>
    </message>
    <message>
        <source>Cannot write a recovery copy in %s
Your unsaved work is not protected by recovery copies: save it to keep it.</source>
        <translation>Impossible d&apos;écrire une copie de secours dans %s
Votre travail non enregistré n&apos;est pas protégé par des copies de secours&#xa0;: enregistrez-le pour le garder.</translation>
    </message>
    <message>
        <source>record that cannot be read</source>
        <translation>enregistrement illisible</translation>
    </message>
    <message>
        <source>bad number</source>
        <translation>nombre incorrect</translation>
    </message>
    <message>
        <source>geometry differs</source>
        <translation>la géométrie diffère</translation>
    </message>
    <message>
        <source>S-curve or easement</source>
        <translation>courbe en S ou de transition</translation>
    </message>
    <message>
        <source>turnout with a long straight lead</source>
        <translation>aiguillage avec long tronçon droit en tête</translation>
    </message>
    <message>
        <source>wye</source>
        <translation>aiguillage symétrique</translation>
    </message>
    <message>
        <source>curved turnout with unequal angles</source>
        <translation>aiguillage courbe à angles inégaux</translation>
    </message>
    <message>
        <source>curved turnout with a straight lead</source>
        <translation>aiguillage courbe avec tronçon droit en tête</translation>
    </message>
    <message>
        <source>three-way turnout with curved routes</source>
        <translation>aiguillage triple à itinéraires courbes</translation>
    </message>
    <message>
        <source>staggered three-way turnout</source>
        <translation>aiguillage triple décalé</translation>
    </message>
    <message>
        <source>three-way turnout with a long straight lead</source>
        <translation>aiguillage triple avec long tronçon droit en tête</translation>
    </message>
    <message>
        <source>crossover or double track</source>
        <translation>bretelle ou double voie</translation>
    </message>
    <message>
        <source>slip</source>
        <translation>traversée jonction</translation>
    </message>
    <message>
        <source>crossing with unequal arms</source>
        <translation>croisement à branches inégales</translation>
    </message>
    <message>
        <source>turntable with tracks in more than five groups</source>
        <translation>plaque tournante avec des voies en plus de cinq groupes</translation>
    </message>
    <message>
        <source>turnout whose route bends both ways</source>
        <translation>aiguillage dont l&apos;itinéraire tourne des deux côtés</translation>
    </message>
    <message>
        <source>three-way turnout whose route bends both ways</source>
        <translation>aiguillage triple dont un itinéraire tourne des deux côtés</translation>
    </message>
    <message>
        <source>slip with unequal arms</source>
        <translation>traversée jonction à branches inégales</translation>
    </message>
    <message>
        <source>double track with staggered ends</source>
        <translation>double voie à extrémités décalées</translation>
    </message>
    <message>
        <source>buffer stop on a curve</source>
        <translation>heurtoir en courbe</translation>
    </message>
    <message>
        <source>buffer stop</source>
        <translation>heurtoir</translation>
    </message>
    <message>
        <source>S-curve or easement of more than six parts</source>
        <translation>courbe en S ou de transition de plus de six parties</translation>
    </message>
    <message>
        <source>no ends</source>
        <translation>aucune extrémité</translation>
    </message>
    <message>
        <source>ends that match no piece we can lay</source>
        <translation>extrémités ne correspondant à aucune pièce que l&apos;on sait poser</translation>
    </message>
    <message>
        <source>a ) without its (</source>
        <translation>une ) sans sa (</translation>
    </message>
    <message>
        <source>the pattern is too large</source>
        <translation>le motif est trop grand</translation>
    </message>
    <message>
        <source>lookahead is not supported</source>
        <translation>les assertions avant ne sont pas prises en charge</translation>
    </message>
    <message>
        <source>a ( without its )</source>
        <translation>une ( sans sa )</translation>
    </message>
    <message>
        <source>an anchor cannot repeat</source>
        <translation>une ancre ne peut pas se répéter</translation>
    </message>
    <message>
        <source>a count in braces is malformed</source>
        <translation>un nombre entre accolades est mal formé</translation>
    </message>
    <message>
        <source>a \ at the end of the pattern</source>
        <translation>un \ à la fin du motif</translation>
    </message>
    <message>
        <source>\c needs a letter</source>
        <translation>\c demande une lettre</translation>
    </message>
    <message>
        <source>\u above \u00ff is no single byte</source>
        <translation>\u au-delà de \u00ff ne tient pas sur un octet</translation>
    </message>
    <message>
        <source>back-references are not supported</source>
        <translation>les références arrière ne sont pas prises en charge</translation>
    </message>
    <message>
        <source>a [ without its ]</source>
        <translation>un [ sans son ]</translation>
    </message>
    <message>
        <source>a range in brackets is malformed</source>
        <translation>un intervalle entre crochets est mal formé</translation>
    </message>
    <message>
        <source>step %s %s to node %d</source>
        <translation>marche de %s %s vers le nœud %d</translation>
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
        <translation>et %s de plus (%s), non listés</translation>
    </message>
    <message>
        <source>node %d to node %d</source>
        <translation>la pièce du nœud %d au nœud %d</translation>
    </message>
    <message>
        <source>node %d</source>
        <translation>nœud %d</translation>
    </message>
    <message>
        <source>Too steep: a step of %s from node %d to node %d</source>
        <translation>Pente trop forte&#xa0;: marche de %s du nœud %d au nœud %d</translation>
    </message>
    <message>
        <source>Too steep: %s %% from node %d to node %d</source>
        <translation>Pente trop forte&#xa0;: %s %% du nœud %d au nœud %d</translation>
    </message>
    <message>
        <source>Too low: node %d crosses node %d at %s, %s apart in height</source>
        <translation>Trop bas&#xa0;: le nœud %d croise le nœud %d en %s, à %s d&apos;écart en hauteur</translation>
    </message>
    <message>
        <source>Too close: node %d passes node %d at %s, %s apart, %s in height</source>
        <translation>Trop près&#xa0;: le nœud %d passe le nœud %d en %s, à %s de distance, %s en hauteur</translation>
    </message>
    <message>
        <source>Gap: node %d (z %s) misses node %d (z %s) by %s and %s°; Join can close it</source>
        <translation>Écart&#xa0;: le nœud %d (z %s) manque le nœud %d (z %s) de %s et %s°&#xa0;; Joindre peut le fermer</translation>
    </message>
    <message>
        <source>Height step: %s where node %d meets node %d%s</source>
        <translation>Marche de hauteur&#xa0;: %s où le nœud %d rejoint le nœud %d%s</translation>
    </message>
    <message>
        <source>, both at fixed heights</source>
        <translation>, tous deux à hauteur fixe</translation>
    </message>
    <message>
        <source>Off the board: %s runs into a room wall</source>
        <translation>Hors du plateau&#xa0;: %s entre dans un mur de la salle</translation>
    </message>
    <message>
        <source>Off the board: %s reaches %s %s</source>
        <translation>Hors du plateau&#xa0;: %s va %s %s</translation>
    </message>
    <message>
        <source>past the board&apos;s edge</source>
        <translation>au-delà du bord du plateau</translation>
    </message>
    <message>
        <source>into an opening</source>
        <translation>dans une ouverture</translation>
    </message>
    <message>
        <source>Near the edge: %s passes %s from %s</source>
        <translation>Près du bord&#xa0;: %s passe à %s %s</translation>
    </message>
    <message>
        <source>%zu %s the track</source>
        <translation>%zu %s la voie</translation>
    </message>
    <message>
        <source>join closes</source>
        <translation>jonction ferme</translation>
    </message>
    <message>
        <source>joins close</source>
        <translation>jonctions ferment</translation>
    </message>
    <message>
        <source>, %zu of them within the tolerance</source>
        <translation>, dont %zu dans la tolérance</translation>
    </message>
    <message>
        <source>, %zu %s</source>
        <translation>, %zu %s</translation>
    </message>
    <message>
        <source>height step</source>
        <translation>marche de hauteur</translation>
    </message>
    <message>
        <source>height steps</source>
        <translation>marches de hauteur</translation>
    </message>
    <message>
        <source>, %zu off the board</source>
        <translation>, %zu hors du plateau</translation>
    </message>
    <message>
        <source>, %zu near the edge</source>
        <translation>, %zu près du bord</translation>
    </message>
    <message>
        <source>%zu %s found (%zu too steep, %zu too low or close, %zu %s%s); %s.</source>
        <translation>%zu %s (%zu en pente trop forte, %zu trop bas ou trop près, %zu %s%s)&#xa0;; %s.</translation>
    </message>
    <message>
        <source>problem</source>
        <translation>problème</translation>
    </message>
    <message>
        <source>problems</source>
        <translation>problèmes</translation>
    </message>
    <message>
        <source>gap</source>
        <translation>écart</translation>
    </message>
    <message>
        <source>gaps</source>
        <translation>écarts</translation>
    </message>
    <message>
        <source>Cannot save frame %s
%s</source>
        <translation>Impossible d&apos;enregistrer le cadre %s
%s</translation>
    </message>
    <message>
        <source>Baseboard</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Load Frame</source>
        <translation>Charger un cadre</translation>
    </message>
    <message>
        <source>Frame files</source>
        <translation>Fichiers de cadre</translation>
    </message>
    <message>
        <source>Save Frame</source>
        <translation>Enregistrer le cadre</translation>
    </message>
    <message>
        <source>Choose at least one layer to export</source>
        <translation>Choisissez au moins une couche à exporter</translation>
    </message>
    <message>
        <source>The resolution must be a whole number from %d to %d dpi</source>
        <translation>La résolution doit être un nombre entier de %d à %d dpi</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>la modification</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>la rotation</translation>
    </message>
    <message>
        <source>no current node for align</source>
        <translation>aucun nœud courant pour l&apos;alignement</translation>
    </message>
    <message>
        <source>no shift node for align</source>
        <translation>aucun nœud Maj pour l&apos;alignement</translation>
    </message>
    <message>
        <source>no hit node for align</source>
        <translation>aucun nœud désigné pour l&apos;alignement</translation>
    </message>
    <message>
        <source>no flexible track in the library for align</source>
        <translation>aucune voie flexible dans la bibliothèque pour l&apos;alignement</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>l&apos;alignement</translation>
    </message>
    <message>
        <source>, closes on node %d by %s and %s°</source>
        <translation>, se ferme sur le nœud %d à %s et %s° près</translation>
    </message>
    <message>
        <source>Lay Track</source>
        <translation>la pose de voie</translation>
    </message>
    <message>
        <source>Insert Track</source>
        <translation>l&apos;insertion de voie</translation>
    </message>
    <message>
        <source>Change Track</source>
        <translation>le remplacement de voie</translation>
    </message>
    <message>
        <source>Can&apos;t change to fewer nodes</source>
        <translation>Impossible de remplacer par une pièce à moins de nœuds</translation>
    </message>
    <message>
        <source>You must delete the branches first</source>
        <translation>Supprimez d&apos;abord les branches</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>la suppression</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>la coupe</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>la permutation</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>la voie cachée</translation>
    </message>
    <message>
        <source>no current node for join</source>
        <translation>aucun nœud courant pour la jonction</translation>
    </message>
    <message>
        <source>no hit node for join</source>
        <translation>aucun nœud désigné pour la jonction</translation>
    </message>
    <message>
        <source>Current &amp; Hit Node are the same node</source>
        <translation>Le nœud courant et le nœud désigné sont le même nœud</translation>
    </message>
    <message>
        <source>Join starts at an open end: node %d carries track already</source>
        <translation>La jonction part d&apos;une extrémité libre&#xa0;: le nœud %d porte déjà une voie</translation>
    </message>
    <message>
        <source>no flexible track in the library for join</source>
        <translation>aucune voie flexible dans la bibliothèque pour la jonction</translation>
    </message>
    <message>
        <source>No join from node %d to node %d has the minimum radius %s: it would need a radius of %s</source>
        <translation>Aucune jonction du nœud %d au nœud %d ne tient le rayon minimal %s&#xa0;: il faudrait un rayon de %s</translation>
    </message>
    <message>
        <source>No join from node %d reaches node %d: it lies behind the current node or faces away from it</source>
        <translation>Aucune jonction du nœud %d n&apos;atteint le nœud %d&#xa0;: il est derrière le nœud courant ou tourné dans l&apos;autre sens</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>la jonction</translation>
    </message>
    <message>
        <source>Move Layer</source>
        <translation>le déplacement de couche</translation>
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
        <translation>%d feuilles</translation>
    </message>
    <message>
        <source>page %d:%d of %d:%d</source>
        <translation>page %d:%d sur %d:%d</translation>
    </message>
    <message>
        <source>%zu piece names left out where they would overlap</source>
        <translation>%zu noms de pièces omis là où ils chevaucheraient</translation>
    </message>
    <message>
        <source>Nothing to export to %s: the chosen layers hold no track</source>
        <translation>Rien à exporter vers %s&#xa0;: les couches choisies ne contiennent aucune voie</translation>
    </message>
    <message>
        <source>Cannot export %s: it would be %s; choose a smaller scale%s</source>
        <translation>Impossible d&apos;exporter %s&#xa0;: il ferait %s&#xa0;; choisissez une échelle plus petite%s</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source> or a lower resolution</source>
        <translation> ou une résolution plus basse</translation>
    </message>
    <message>
        <source>Cannot export %s: the model would be %s, more than %s file holds</source>
        <translation>Impossible d&apos;exporter %s&#xa0;: le modèle ferait %s, plus que ne peut en contenir %s</translation>
    </message>
    <message>
        <source>a glTF</source>
        <translation>un fichier glTF</translation>
    </message>
    <message>
        <source>an STL</source>
        <translation>un fichier STL</translation>
    </message>
    <message>
        <source>Cannot write %s
%s</source>
        <translation>Impossible d&apos;écrire %s
%s</translation>
    </message>
    <message>
        <source>zero next node on %d</source>
        <translation>nœud suivant nul sur %d</translation>
    </message>
    <message>
        <source>error opening file</source>
        <translation>erreur à l&apos;ouverture du fichier</translation>
    </message>
    <message>
        <source>Can only paste to END node</source>
        <translation>On ne peut coller que sur un nœud END</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>le collage</translation>
    </message>
    <message>
        <source>Load error</source>
        <translation>Erreur de chargement</translation>
    </message>
    <message>
        <source>Nothing to paste: copy or cut some track first</source>
        <translation>Rien à coller&#xa0;: copiez ou coupez d&apos;abord de la voie</translation>
    </message>
    <message>
        <source>Open Layout</source>
        <translation>Ouvrir un réseau</translation>
    </message>
    <message>
        <source>Layout files</source>
        <translation>Fichiers de réseau</translation>
    </message>
    <message>
        <source>Load track</source>
        <translation>Charger une bibliothèque</translation>
    </message>
    <message>
        <source>Track files</source>
        <translation>Bibliothèques de voies</translation>
    </message>
    <message>
        <source>Save Layout</source>
        <translation>Enregistrer le réseau</translation>
    </message>
    <message>
        <source>Save List</source>
        <translation>Enregistrer la liste</translation>
    </message>
    <message>
        <source>List files</source>
        <translation>Fichiers de liste</translation>
    </message>
    <message>
        <source>Cannot save layout %s
%s</source>
        <translation>Impossible d&apos;enregistrer le réseau %s
%s</translation>
    </message>
    <message>
        <source>File load error%s%s</source>
        <translation>Erreur de chargement du fichier%s%s</translation>
    </message>
    <message>
        <source>unexpected ZERO next track</source>
        <translation>voie suivante ZÉRO inattendue</translation>
    </message>
    <message>
        <source>the paste record (P) comes before the count record (+)</source>
        <translation>l&apos;enregistrement de collage (P) précède l&apos;enregistrement de nombre (+)</translation>
    </message>
    <message>
        <source>the paste record (P) names node %ld, beyond the count %ld</source>
        <translation>l&apos;enregistrement de collage (P) nomme le nœud %ld, au-delà du nombre %ld</translation>
    </message>
    <message>
        <source>the count record (+) holds a negative count: %ld</source>
        <translation>l&apos;enregistrement de nombre (+) contient un nombre négatif&#xa0;: %ld</translation>
    </message>
    <message>
        <source>the count record (+) names %ld nodes</source>
        <translation>l&apos;enregistrement de nombre (+) annonce %ld nœuds</translation>
    </message>
    <message>
        <source>the layer record (@) comes before the count record (+)</source>
        <translation>l&apos;enregistrement de couche (@) précède l&apos;enregistrement de nombre (+)</translation>
    </message>
    <message>
        <source>the layer number %ld is not one of 1 to %d</source>
        <translation>le numéro de couche %ld n&apos;est pas compris entre 1 et %d</translation>
    </message>
    <message>
        <source>the root node %ld of layer %ld is beyond the count %ld</source>
        <translation>le nœud racine %ld de la couche %ld est au-delà du nombre %ld</translation>
    </message>
    <message>
        <source>no node record gives the root node %ld of layer %d</source>
        <translation>aucun enregistrement de nœud ne donne le nœud racine %ld de la couche %d</translation>
    </message>
    <message>
        <source>the %c record comes before the count record (+)</source>
        <translation>l&apos;enregistrement %c précède l&apos;enregistrement de nombre (+)</translation>
    </message>
    <message>
        <source>the %c record names node %ld</source>
        <translation>l&apos;enregistrement %c nomme le nœud %ld</translation>
    </message>
    <message>
        <source>the %c record names node %ld, beyond the count %ld</source>
        <translation>l&apos;enregistrement %c nomme le nœud %ld, au-delà du nombre %ld</translation>
    </message>
    <message>
        <source>the %c record names node %ld, which no node record gave before it</source>
        <translation>l&apos;enregistrement %c nomme le nœud %ld, qu&apos;aucun enregistrement de nœud n&apos;a donné avant lui</translation>
    </message>
    <message>
        <source>the node record has no track name in double quotes</source>
        <translation>l&apos;enregistrement de nœud n&apos;a pas de nom de voie entre guillemets</translation>
    </message>
    <message>
        <source>the node record comes before the count record (+)</source>
        <translation>l&apos;enregistrement de nœud précède l&apos;enregistrement de nombre (+)</translation>
    </message>
    <message>
        <source>the node number %ld is beyond the count %ld</source>
        <translation>le numéro de nœud %ld est au-delà du nombre %ld</translation>
    </message>
    <message>
        <source>the track library %s has no piece &quot;%s&quot; of variant %d</source>
        <translation>la bibliothèque de voies %s n&apos;a pas de pièce « %s » de variante %d</translation>
    </message>
    <message>
        <source>node %ld follows no earlier piece or layer record (a broken link)</source>
        <translation>le nœud %ld ne suit aucune pièce ni aucun enregistrement de couche antérieur (lien rompu)</translation>
    </message>
    <message>
        <source>node %ld is given a second time</source>
        <translation>le nœud %ld est donné une seconde fois</translation>
    </message>
    <message>
        <source>the node records give more than %d nodes</source>
        <translation>les enregistrements de nœud donnent plus de %d nœuds</translation>
    </message>
    <message>
        <source>the piece of node %ld leads on to node %ld, beyond the count %ld</source>
        <translation>la pièce du nœud %ld mène au nœud %ld, au-delà du nombre %ld</translation>
    </message>
    <message>
        <source>a bent flexible piece has the radius 0</source>
        <translation>une pièce flexible courbée a le rayon 0</translation>
    </message>
    <message>
        <source>a flexible piece turns more than %d times</source>
        <translation>une pièce flexible fait plus de %d tours</translation>
    </message>
    <message>
        <source>an end of a piece leads on to a node that no record gives (a broken link)</source>
        <translation>une extrémité de pièce mène à un nœud qu&apos;aucun enregistrement ne donne (lien rompu)</translation>
    </message>
    <message>
        <source>%ld ends of pieces lead on to nodes that no record gives (broken links)</source>
        <translation>%ld extrémités de pièces mènent à des nœuds qu&apos;aucun enregistrement ne donne (liens rompus)</translation>
    </message>
    <message>
        <source>the file holds %zu nodes, and %ld layers need a root of their own beside them</source>
        <translation>le fichier contient %zu nœuds, et %ld couches demandent en plus leur propre racine</translation>
    </message>
    <message>
        <source>Too many nodes in file: a layout holds at most %d
%s</source>
        <translation>Trop de nœuds dans le fichier&#xa0;: un réseau en contient au plus %d
%s</translation>
    </message>
    <message>
        <source>File too large: %s
%s</source>
        <translation>Fichier trop grand&#xa0;: %s
%s</translation>
    </message>
    <message>
        <source>zero node</source>
        <translation>nœud nul</translation>
    </message>
    <message>
        <source>this-&gt;prev-&gt;next!=this</source>
        <translation>this-&gt;prev-&gt;next!=this</translation>
    </message>
    <message>
        <source>Cannot save track list %s
%s</source>
        <translation>Impossible d&apos;enregistrer la liste des voies %s
%s</translation>
    </message>
    <message>
        <source>the folder is read-only, so %s cannot be replaced safely</source>
        <translation>le dossier est en lecture seule, donc %s ne peut pas être remplacé sans risque</translation>
    </message>
    <message>
        <source>no permission to replace %s</source>
        <translation>pas la permission de remplacer %s</translation>
    </message>
    <message>
        <source>no permission to write %s</source>
        <translation>pas la permission d&apos;écrire %s</translation>
    </message>
    <message>
        <source>%s is a folder</source>
        <translation>%s est un dossier</translation>
    </message>
    <message>
        <source>%s is not a plain file</source>
        <translation>%s n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the links to %s go round in a circle</source>
        <translation>les liens vers %s tournent en rond</translation>
    </message>
    <message>
        <source>%s is in use</source>
        <translation>%s est en cours d&apos;utilisation</translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation>le système n&apos;a donné aucune raison</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>le quota disque est épuisé</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>le disque est en lecture seule</translation>
    </message>
    <message>
        <source>the file would be too large</source>
        <translation>le fichier serait trop grand</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>le disque a signalé une erreur</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>le dossier est en lecture seule</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>le dossier n&apos;existe pas</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>le nom est trop long</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>trop de fichiers sont ouverts</translation>
    </message>
    <message>
        <source>Number out of range
%s</source>
        <translation>Nombre hors limites
%s</translation>
    </message>
    <message>
        <source>positions must be whole numbers from %.0f to %.0f, each once</source>
        <translation>les positions doivent être des nombres entiers de %.0f à %.0f, chacun une fois</translation>
    </message>
    <message>
        <source>positions must be whole numbers from 0 to %.0f, each once</source>
        <translation>les positions doivent être des nombres entiers de 0 à %.0f, chacun une fois</translation>
    </message>
    <message>
        <source>a step of %g degrees gives no tracks</source>
        <translation>un pas de %g degrés ne donne aucune voie</translation>
    </message>
    <message>
        <source>a step of %g degrees gives %.0f tracks</source>
        <translation>un pas de %g degrés donne %.0f voies</translation>
    </message>
    <message>
        <source>an end of the piece lies more than %s mm from its start</source>
        <translation>une extrémité de la pièce est à plus de %s mm de son origine</translation>
    </message>
    <message>
        <source>Unknown track type %s
line %d, file %s
%s</source>
        <translation>Type de voie inconnu %s
ligne %d, fichier %s
%s</translation>
    </message>
    <message>
        <source>Missing track name
line %d, file %s</source>
        <translation>Nom de voie manquant
ligne %d, fichier %s</translation>
    </message>
    <message>
        <source>Unknown track type %s
line %d, file %s</source>
        <translation>Type de voie inconnu %s
ligne %d, fichier %s</translation>
    </message>
    <message>
        <source>Too many types
%s</source>
        <translation>Trop de types
%s</translation>
    </message>
    <message>
        <source>a library holds at most %d rows, and %zu %s from this line to the end of the file %s left out</source>
        <translation>une bibliothèque contient au plus %d lignes, et %zu %s, de cette ligne à la fin du fichier, %s de trop</translation>
    </message>
    <message>
        <source>row</source>
        <translation>ligne</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>lignes</translation>
    </message>
    <message>
        <source>is</source>
        <translation>est</translation>
    </message>
    <message>
        <source>are</source>
        <translation>sont</translation>
    </message>
    <message>
        <source>Missing file: roco-n.trk</source>
        <translation>Fichier manquant&#xa0;: roco-n.trk</translation>
    </message>
    <message>
        <source>File not found: %s</source>
        <translation>Fichier introuvable&#xa0;: %s</translation>
    </message>
    <message>
        <source>the track library %s that the layout names needs %zu rows, and a library holds at most %d</source>
        <translation>la bibliothèque de voies %s que nomme le réseau demande %zu lignes, et une bibliothèque en contient au plus %d</translation>
    </message>
    <message>
        <source>node %d: %s
</source>
        <translation>nœud %d&#xa0;: %s
</translation>
    </message>
    <message>
        <source>%s is not a node of the layout
</source>
        <translation>%s n&apos;est pas un nœud du réseau
</translation>
    </message>
    <message>
        <source>layer %d has no root
</source>
        <translation>la couche %d n&apos;a pas de racine
</translation>
    </message>
    <message>
        <source>Too many nodes: a layout holds at most %d</source>
        <translation>Trop de nœuds&#xa0;: un réseau en contient au plus %d</translation>
    </message>
    <message>
        <source>Null track pointer</source>
        <translation>Pointeur de voie nul</translation>
    </message>
    <message>
        <source>Overview: %d sheets</source>
        <translation>Vue d&apos;ensemble&#xa0;: %d feuilles</translation>
    </message>
    <message>
        <source>, %d left out (crossed)</source>
        <translation>, %d écartées (barrées)</translation>
    </message>
    <message>
        <source>page %d:%d</source>
        <translation>page %d:%d</translation>
    </message>
    <message>
        <source>overview of %d:%d
</source>
        <translation>vue d&apos;ensemble de %d:%d
</translation>
    </message>
    <message>
        <source>%lld pages will be printed. Continue?</source>
        <translation>%lld pages vont être imprimées. Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Cannot print
%s</source>
        <translation>Impossible d&apos;imprimer
%s</translation>
    </message>
    <message>
        <source>cannot print: the printer could not be started</source>
        <translation>impossible d&apos;imprimer&#xa0;: l&apos;imprimante n&apos;a pas pu démarrer</translation>
    </message>
    <message>
        <source>sheet</source>
        <translation>feuille</translation>
    </message>
    <message>
        <source>sheets</source>
        <translation>feuilles</translation>
    </message>
    <message>
        <source>, %d left out</source>
        <translation>, %d écartées</translation>
    </message>
    <message>
        <source>page %d:%d left out</source>
        <translation>page %d:%d écartée</translation>
    </message>
    <message>
        <source>page %d:%d: cut here, lay this sheet over it</source>
        <translation>page %d:%d&#xa0;: couper ici, poser cette feuille par-dessus</translation>
    </message>
    <message>
        <source>page %d:%d lies over this strip</source>
        <translation>la page %d:%d recouvre cette bande</translation>
    </message>
    <message>
        <source>Too many nodes</source>
        <translation>Trop de nœuds</translation>
    </message>
    <message>
        <source>Too few corners: shape %d needs at least %s</source>
        <translation>Trop peu de coins&#xa0;: la forme %d en demande au moins %s</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>two</source>
        <translation>deux</translation>
    </message>
    <message>
        <source>Number out of range: corner %d of shape %d lies beyond %s mm from the origin</source>
        <translation>Nombre hors limites&#xa0;: le coin %d de la forme %d est à plus de %s mm de l&apos;origine</translation>
    </message>
    <message>
        <source>Too many corners: the board takes %d frame elements, and a frame holds at most %d</source>
        <translation>Trop de coins&#xa0;: le plateau occupe %d éléments de cadre, et un cadre en contient au plus %d</translation>
    </message>
    <message>
        <source>Unknown tag type %s
line %d, file %s
%s</source>
        <translation>Type de balise inconnu %s
ligne %d, fichier %s
%s</translation>
    </message>
    <message>
        <source>Unknown tag type %s
line %d, file %s</source>
        <translation>Type de balise inconnu %s
ligne %d, fichier %s</translation>
    </message>
    <message>
        <source>the frame&apos;s line leads beyond %s mm from the origin</source>
        <translation>la ligne du cadre va au-delà de %s mm de l&apos;origine</translation>
    </message>
    <message>
        <source>too many elements in frame
%s</source>
        <translation>trop d&apos;éléments dans le cadre
%s</translation>
    </message>
    <message>
        <source>a frame holds at most %d elements</source>
        <translation>un cadre contient au plus %d éléments</translation>
    </message>
    <message>
        <source>Missing file: default.frm</source>
        <translation>Fichier manquant&#xa0;: default.frm</translation>
    </message>
    <message>
        <source>Node: NONE</source>
        <translation>Nœud&#xa0;: AUCUN</translation>
    </message>
    <message>
        <source>Layer %d, Node %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, Track %s %s</source>
        <translation>Couche %d, nœud %d, x=%s y=%s z=%s a=%s g=%s%%, s=%s, voie %s %s</translation>
    </message>
    <message>
        <source>Node %d-%d, Distance=%s x=%s y=%s z=%s a=%s</source>
        <translation>Nœud %d-%d, distance=%s x=%s y=%s z=%s a=%s</translation>
    </message>
    <message>
        <source>Scale: %s %s, Offset: %s %s</source>
        <translation>Échelle&#xa0;: %s %s, décalage&#xa0;: %s %s</translation>
    </message>
    <message>
        <source>Extent: %s:%s:%s %s:%s:%s</source>
        <translation>Emprise&#xa0;: %s:%s:%s %s:%s:%s</translation>
    </message>
    <message>
        <source>the first track&apos;s start</source>
        <translation>le début de la première voie</translation>
    </message>
    <message>
        <source>the first track&apos;s end</source>
        <translation>la fin de la première voie</translation>
    </message>
    <message>
        <source>the second track&apos;s start</source>
        <translation>le début de la seconde voie</translation>
    </message>
    <message>
        <source>the second track&apos;s end</source>
        <translation>la fin de la seconde voie</translation>
    </message>
    <message>
        <source>its start</source>
        <translation>son début</translation>
    </message>
    <message>
        <source>its end</source>
        <translation>sa fin</translation>
    </message>
    <message>
        <source>the points</source>
        <translation>la pointe</translation>
    </message>
    <message>
        <source>the straight end</source>
        <translation>la branche directe</translation>
    </message>
    <message>
        <source>the diverging end</source>
        <translation>la branche déviée</translation>
    </message>
    <message>
        <source>the left end</source>
        <translation>la branche gauche</translation>
    </message>
    <message>
        <source>the right end</source>
        <translation>la branche droite</translation>
    </message>
    <message>
        <source>the end of the first route</source>
        <translation>la fin du premier itinéraire</translation>
    </message>
    <message>
        <source>the end of the second route</source>
        <translation>la fin du deuxième itinéraire</translation>
    </message>
    <message>
        <source>the end of the third route</source>
        <translation>la fin du troisième itinéraire</translation>
    </message>
    <message>
        <source>the end of the first branch</source>
        <translation>la fin de la première branche</translation>
    </message>
    <message>
        <source>the end of the second branch</source>
        <translation>la fin de la seconde branche</translation>
    </message>
    <message>
        <source>%s, entered at %s</source>
        <translation>%s, entrée par %s</translation>
    </message>
    <message>
        <source>%s, entered at end %d</source>
        <translation>%s, entrée par l&apos;extrémité %d</translation>
    </message>
    <message>
        <source>article number %s</source>
        <translation>référence %s</translation>
    </message>
    <message>
        <source>bad number, %s</source>
        <translation>nombre incorrect, %s</translation>
    </message>
    <message>
        <source>geometry differs by %s mm</source>
        <translation>la géométrie diffère de %s mm</translation>
    </message>
    <message>
        <source>geometry differs by %s°</source>
        <translation>la géométrie diffère de %s°</translation>
    </message>
    <message>
        <source>cannot read: %s</source>
        <translation>lecture impossible&#xa0;: %s</translation>
    </message>
    <message>
        <source>not a catalogue: %s</source>
        <translation>pas un catalogue&#xa0;: %s</translation>
    </message>
    <message>
        <source>groups nest more than %d deep</source>
        <translation>les groupes s&apos;imbriquent sur plus de %d niveaux</translation>
    </message>
    <message>
        <source>nothing to repeat before %c</source>
        <translation>rien à répéter avant %c</translation>
    </message>
    <message>
        <source>a count above %d</source>
        <translation>un nombre de répétitions supérieur à %d</translation>
    </message>
    <message>
        <source>\%c needs %zu hex digits</source>
        <translation>\%c demande %zu chiffres hexadécimaux</translation>
    </message>
    <message>
        <source>no class [:%s:]</source>
        <translation>pas de classe [:%s:]</translation>
    </message>
    <message>
        <source>line %d: %s</source>
        <translation>ligne %d&#xa0;: %s</translation>
    </message>
    <message>
        <source>line %d: the record has no header</source>
        <translation>ligne %d&#xa0;: l&apos;enregistrement n&apos;a pas d&apos;en-tête</translation>
    </message>
    <message>
        <source>line %d: the quote around the record&apos;s header is not closed</source>
        <translation>ligne %d&#xa0;: le guillemet autour de l&apos;en-tête de l&apos;enregistrement n&apos;est pas fermé</translation>
    </message>
    <message>
        <source>line %d: a number is missing</source>
        <translation>ligne %d&#xa0;: un nombre manque</translation>
    </message>
    <message>
        <source>holds a NUL byte</source>
        <translation>contient un octet NUL</translation>
    </message>
    <message>
        <source>holds no TURNOUT record</source>
        <translation>ne contient aucun enregistrement TURNOUT</translation>
    </message>
    <message>
        <source>No problems found; %s.</source>
        <translation>Aucun problème trouvé&#xa0;; %s.</translation>
    </message>
    <message>
        <source>a number is too large: %s</source>
        <translation>un nombre est trop grand&#xa0;: %s</translation>
    </message>
    <message>
        <source>a number is not a number: %s</source>
        <translation>un nombre n&apos;en est pas un&#xa0;: %s</translation>
    </message>
    <message>
        <source>a number has text after it: %s</source>
        <translation>un nombre est suivi de texte&#xa0;: %s</translation>
    </message>
    <message>
        <source>the track library %s that the layout names cannot be found</source>
        <translation>la bibliothèque de voies %s que nomme le réseau est introuvable</translation>
    </message>
    <message>
        <source>the frame file %s that the layout names cannot be found</source>
        <translation>le fichier de cadre %s que nomme le réseau est introuvable</translation>
    </message>
    <message>
        <source>the line is no record of a layout file: %s</source>
        <translation>la ligne n&apos;est pas un enregistrement de fichier de réseau&#xa0;: %s</translation>
    </message>
    <message>
        <source>the length of a flexible piece is negative: %s</source>
        <translation>la longueur d&apos;une pièce flexible est négative&#xa0;: %s</translation>
    </message>
    <message>
        <source>the radius of a flexible piece is below %s mm: %s</source>
        <translation>le rayon d&apos;une pièce flexible est inférieur à %s mm&#xa0;: %s</translation>
    </message>
    <message>
        <source>a bent flexible piece lacks its radius or its length</source>
        <translation>il manque à une pièce flexible courbée son rayon ou sa longueur</translation>
    </message>
    <message>
        <source>the track library is named after the first nodes; its record ($) must come before them</source>
        <translation>la bibliothèque de voies est nommée après les premiers nœuds&#xa0;; son enregistrement ($) doit les précéder</translation>
    </message>
    <message>
        <source>the line cannot be read</source>
        <translation>la ligne ne peut pas être lue</translation>
    </message>
    <message>
        <source>cannot save: %s</source>
        <translation>impossible d&apos;enregistrer&#xa0;: %s</translation>
    </message>
    <message>
        <source>a number is infinite: %s</source>
        <translation>un nombre est infini&#xa0;: %s</translation>
    </message>
    <message>
        <source>a number is written in hexadecimal: %s</source>
        <translation>un nombre est écrit en hexadécimal&#xa0;: %s</translation>
    </message>
    <message>
        <source>a number is beyond the range -%s to %s: %s</source>
        <translation>un nombre sort de l&apos;intervalle -%s à %s&#xa0;: %s</translation>
    </message>
    <message>
        <source>the file is larger than the %zu MB that this kind of file may have</source>
        <translation>le fichier dépasse les %zu Mo permis pour ce type de fichier</translation>
    </message>
    <message>
        <source>the file cannot be read: %s</source>
        <translation>le fichier ne peut pas être lu&#xa0;: %s</translation>
    </message>
    <message>
        <source>it is a folder, a device or a pipe, not a file</source>
        <translation>c&apos;est un dossier, un périphérique ou un tube, pas un fichier</translation>
    </message>
    <message>
        <source>the file is not there</source>
        <translation>le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>the file may not be read (permission denied)</source>
        <translation>le fichier ne peut pas être lu (permission refusée)</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>PDF files</source>
        <translation>Fichiers PDF</translation>
    </message>
    <message>
        <source>Poster PDF on A4 sheets</source>
        <translation>Affiche PDF sur feuilles A4</translation>
    </message>
    <message>
        <source>Poster PDF on A3 sheets</source>
        <translation>Affiche PDF sur feuilles A3</translation>
    </message>
    <message>
        <source>SVG files</source>
        <translation>Fichiers SVG</translation>
    </message>
    <message>
        <source>PNG files</source>
        <translation>Fichiers PNG</translation>
    </message>
    <message>
        <source>CSV parts lists</source>
        <translation>Nomenclatures CSV</translation>
    </message>
    <message>
        <source>glTF 3D models</source>
        <translation>Modèles 3D glTF</translation>
    </message>
    <message>
        <source>STL 3D models</source>
        <translation>Modèles 3D STL</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
</context>
<context>
    <name>ExportBox</name>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Fit to one &amp;page</source>
        <translation>Tenir sur une &amp;page</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Couches</translation>
    </message>
    <message>
        <source>Layer &amp;%1</source>
        <translation>Couche &amp;%1</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Voie</translation>
    </message>
    <message>
        <source>Ra&amp;ils and sleepers</source>
        <translation>Ra&amp;ils et traverses</translation>
    </message>
    <message>
        <source>Piece &amp;names</source>
        <translation>&amp;Noms des pièces</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Grille</translation>
    </message>
    <message>
        <source>&amp;Frame</source>
        <translation>&amp;Cadre</translation>
    </message>
    <message>
        <source>&amp;Resolution (dpi)</source>
        <translation>&amp;Résolution (dpi)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Sheets: %1</source>
        <translation>Feuilles&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>FlexBox</name>
    <message>
        <source>Flexible Length</source>
        <translation>Longueur de la voie flexible</translation>
    </message>
    <message>
        <source>&amp;Length</source>
        <translation>&amp;Longueur</translation>
    </message>
    <message>
        <source>&amp;Radius (0 straight, below 0 right)</source>
        <translation>&amp;Rayon (0 droit, négatif vers la droite)</translation>
    </message>
    <message>
        <source>&amp;Easement: the radius changes evenly</source>
        <translation>&amp;Transition&#xa0;: le rayon varie régulièrement</translation>
    </message>
    <message>
        <source>&amp;From radius (0 straight)</source>
        <translation>Rayon de &amp;départ (0 droit)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Calc</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>&amp;Plus...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>GotoBox</name>
    <message>
        <source>Goto Node</source>
        <translation>Aller au nœud</translation>
    </message>
    <message>
        <source>Node number</source>
        <translation>Numéro du nœud</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>GuideWindow</name>
    <message>
        <source>Ferrovel - Keys and Mouse</source>
        <translation>Ferrovel - Touches et souris</translation>
    </message>
    <message>
        <source>Ferrovel - User Guide</source>
        <translation>Ferrovel - Guide d&apos;utilisation</translation>
    </message>
</context>
<context>
    <name>JoinBox</name>
    <message>
        <source>Join Settings</source>
        <translation>Réglages de jonction</translation>
    </message>
    <message>
        <source>Minimum &amp;radius (0 the library&apos;s smallest curve)</source>
        <translation>&amp;Rayon minimal (0&#xa0;: la plus petite courbe de la bibliothèque)</translation>
    </message>
    <message>
        <source>&amp;Easements: every turn begins and ends gently</source>
        <translation>&amp;Transitions&#xa0;: chaque courbe commence et finit en douceur</translation>
    </message>
    <message>
        <source>&amp;Tolerance: track closes within</source>
        <translation>T&amp;olérance&#xa0;: la voie se ferme à moins de</translation>
    </message>
    <message>
        <source>and within &amp;degrees</source>
        <translation>et à moins de &amp;degrés</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Calc</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>&amp;Plus...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>LayoutView</name>
    <message>
        <source>&amp;Distance</source>
        <translation>&amp;Distance</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Afficher</translation>
    </message>
    <message>
        <source>&amp;Pan</source>
        <translation>Dé&amp;placer la vue</translation>
    </message>
    <message>
        <source>&amp;Align</source>
        <translation>A&amp;ligner</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Joindre</translation>
    </message>
    <message>
        <source>Pr&amp;ofile</source>
        <translation>Pro&amp;fil</translation>
    </message>
    <message>
        <source>&amp;3D View</source>
        <translation>Vue &amp;3D</translation>
    </message>
</context>
<context>
    <name>LibraryChooser</name>
    <message>
        <source>All scales</source>
        <translation>Toutes les échelles</translation>
    </message>
    <message>
        <source>Yours</source>
        <translation>Les vôtres</translation>
    </message>
    <message>
        <source>Catalogue, to import</source>
        <translation>Catalogue, à importer</translation>
    </message>
    <message>
        <source>Libraries found:</source>
        <translation>Bibliothèques trouvées&#xa0;:</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Pièces</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Provenance</translation>
    </message>
    <message>
        <source>&amp;Use this library</source>
        <translation>&amp;Utiliser cette bibliothèque</translation>
    </message>
    <message>
        <source>Catalogues</source>
        <translation>Catalogues</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>(untitled)</source>
        <translation>(sans titre)</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Layer</source>
        <translation>&amp;Couche</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Scale</source>
        <translation>Éc&amp;helle</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Impression</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
</context>
<context>
    <name>ModifyBox</name>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Node %1</source>
        <translation>Nœud %1</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>Couche %1</translation>
    </message>
    <message>
        <source>&amp;Z pos</source>
        <translation>Position &amp;Z</translation>
    </message>
    <message>
        <source>&amp;Fixed Z position</source>
        <translation>Hauteur Z &amp;fixe</translation>
    </message>
    <message>
        <source>&amp;Hidden track</source>
        <translation>Voie ca&amp;chée</translation>
    </message>
    <message>
        <source>&amp;Bridge track</source>
        <translation>Voie sur po&amp;nt</translation>
    </message>
    <message>
        <source>&amp;Electric break</source>
        <translation>Coupure é&amp;lectrique</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Calc</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>&amp;Plus...</translation>
    </message>
</context>
<context>
    <name>MoreDlg</name>
    <message>
        <source>Node coordinates</source>
        <translation>Coordonnées des nœuds</translation>
    </message>
    <message>
        <source>node</source>
        <translation>nœud</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>flex</source>
        <translation>flexible</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Node %1</source>
        <translation>Nœud %1</translation>
    </message>
</context>
<context>
    <name>NumericDialog</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>OutOfMemory</name>
    <message>
        <source>Out of global memory
Stop another application and Retry
or Cancel the current application</source>
        <translation>Mémoire globale épuisée
Arrêtez une autre application et réessayez
ou annulez l&apos;application en cours</translation>
    </message>
    <message>
        <source>FATAL ERROR</source>
        <translation>ERREUR FATALE</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>Print - %1</source>
        <translation>Imprimer - %1</translation>
    </message>
    <message>
        <source>Print Preview - %1 (%2:%3)</source>
        <translation>Aperçu avant impression - %1 (%2:%3)</translation>
    </message>
</context>
<context>
    <name>ProfileWindow</name>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Turnout:</source>
        <translation>Aiguillage&#xa0;:</translation>
    </message>
    <message>
        <source>From node %1</source>
        <translation>Depuis le nœud %1</translation>
    </message>
    <message>
        <source>node %1</source>
        <translation>nœud %1</translation>
    </message>
    <message>
        <source>main line</source>
        <translation>voie principale</translation>
    </message>
    <message>
        <source>branch %1</source>
        <translation>branche %1</translation>
    </message>
</context>
<context>
    <name>RotateBox</name>
    <message>
        <source>Move &amp; Rotate</source>
        <translation>Déplacer et pivoter</translation>
    </message>
    <message>
        <source>&amp;X pos</source>
        <translation>Position &amp;X</translation>
    </message>
    <message>
        <source>&amp;Y pos</source>
        <translation>Position &amp;Y</translation>
    </message>
    <message>
        <source>&amp;Z pos</source>
        <translation>Position &amp;Z</translation>
    </message>
    <message>
        <source>&amp;Angle</source>
        <translation>&amp;Angle</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Couche</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Calc</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>&amp;Plus...</translation>
    </message>
</context>
<context>
    <name>ScaleDlg</name>
    <message>
        <source>Select scale</source>
        <translation>Choisir l&apos;échelle</translation>
    </message>
    <message>
        <source>&amp;Scale factor 1:X</source>
        <translation>&amp;Facteur d&apos;échelle 1:X</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Calc</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>SceneView</name>
    <message>
        <source>3D View</source>
        <translation>Vue 3D</translation>
    </message>
</context>
<context>
    <name>TrackMenu</name>
    <message>
        <source>Tracks</source>
        <translation>Voies</translation>
    </message>
</context>
<context>
    <name>ZRangeBox</name>
    <message>
        <source>Z range</source>
        <translation>Plage Z</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Tout</translation>
    </message>
    <message>
        <source>&amp;Calc</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>&amp;Plus...</translation>
    </message>
</context>
</TS>
