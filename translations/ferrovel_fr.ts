<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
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
</TS>
