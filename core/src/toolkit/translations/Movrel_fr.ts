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
        <translation>Envoi interrompu : connexion Internet perdue</translation>
    </message>
    <message>
        <source>the item is not found: %1</source>
        <translation>élément introuvable : %1</translation>
    </message>
    <message>
        <source>The asset doesn&apos;t exist: %1 file: %2</source>
        <translation>La ressource n&apos;existe pas : %1, fichier : %2</translation>
    </message>
    <message>
        <source>Cannot update the asset: %1</source>
        <translation>Impossible de mettre à jour la ressource : %1</translation>
    </message>
    <message>
        <source> (from: %1 to: %2)</source>
        <translation> (de : %1 vers : %2)</translation>
    </message>
    <message>
        <source>Cannot end to upload the asset: %1</source>
        <translation>Impossible de terminer l&apos;envoi de la ressource : %1</translation>
    </message>
    <message>
        <source>The store keeps asking for the asset again: %1</source>
        <translation>Le stockage redemande sans cesse la ressource : %1</translation>
    </message>
    <message>
        <source>Cannot remove the asset: %1</source>
        <translation>Impossible de supprimer la ressource : %1</translation>
    </message>
    <message>
        <source>upload aborted, sent: %1 &lt; %2</source>
        <translation>envoi interrompu, envoyé : %1 &lt; %2</translation>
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
        <translation>Impossible d&apos;annuler</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annuler %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Can&apos;t Redo</source>
        <translation>Impossible de refaire</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Refaire %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>rétablir</translation>
    </message>
</context>
</TS>
