<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>XArchiveDownload</name>
    <message>
        <source>No asset from data source</source>
        <translation>Aucune ressource de la source de données</translation>
    </message>
</context>
<context>
    <name>XArchiveUpload</name>
    <message>
        <source>Upload aborted</source>
        <translation>Envoi interrompu</translation>
    </message>
    <message>
        <source>No asset from data source</source>
        <translation>Aucune ressource de la source de données</translation>
    </message>
    <message>
        <source>Can&apos;t get the assets</source>
        <translation>Impossible d&apos;obtenir les ressources</translation>
    </message>
    <message>
        <source>Upload aborted due to lost internet connection</source>
        <translation>Envoi interrompu&#xa0;: connexion Internet perdue</translation>
    </message>
    <message>
        <source>the item is not found: %1</source>
        <translation>élément introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>The asset doesn&apos;t exist: %1 file: %2</source>
        <translation>La ressource n&apos;existe pas&#xa0;: %1, fichier&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot update the asset: %1</source>
        <translation>Impossible de mettre à jour la ressource&#xa0;: %1</translation>
    </message>
    <message>
        <source> (from: %1 to: %2)</source>
        <translation> (de&#xa0;: %1 vers&#xa0;: %2)</translation>
    </message>
    <message>
        <source>Cannot end to upload the asset: %1</source>
        <translation>Impossible de terminer l&apos;envoi de la ressource&#xa0;: %1</translation>
    </message>
    <message>
        <source>The store keeps asking for the asset again: %1</source>
        <translation>Le stockage redemande sans cesse la ressource&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot remove the asset: %1</source>
        <translation>Impossible de supprimer la ressource&#xa0;: %1</translation>
    </message>
    <message>
        <source>upload aborted, sent: %1 &lt; %2</source>
        <translation>envoi interrompu, envoyé&#xa0;: %1 &lt; %2</translation>
    </message>
    <message>
        <source>Cannot finish to update the file</source>
        <translation>Impossible de terminer la mise à jour du fichier</translation>
    </message>
</context>
<context>
    <name>XCommandStack</name>
    <message>
        <source>Can&apos;t Undo</source>
        <extracomment>Edit menu entry, disabled: nothing to undo</extracomment>
        <translation>Impossible d&apos;annuler</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu entry with the change&apos;s name: take back the last change</extracomment>
        <translation>Annuler %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Edit menu entry: take back the last change (a verb, capitalised like the other entries)</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Can&apos;t Redo</source>
        <extracomment>Edit menu entry, disabled: nothing to redo</extracomment>
        <translation>Impossible de refaire</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu entry with the change&apos;s name: make the change taken back again</extracomment>
        <translation>Refaire %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>Edit menu entry: make the change taken back again (a verb, capitalised like the other entries)</extracomment>
        <translation>Rétablir</translation>
    </message>
</context>
</TS>
