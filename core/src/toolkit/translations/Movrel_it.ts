<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>XArchiveDownload</name>
    <message>
        <source>No asset from data source</source>
        <translation>Nessuna risorsa dall&apos;origine dati</translation>
    </message>
</context>
<context>
    <name>XArchiveUpload</name>
    <message>
        <source>Upload aborted</source>
        <translation>Caricamento interrotto</translation>
    </message>
    <message>
        <source>No asset from data source</source>
        <translation>Nessuna risorsa dall&apos;origine dati</translation>
    </message>
    <message>
        <source>Can&apos;t get the assets</source>
        <translation>Impossibile ottenere le risorse</translation>
    </message>
    <message>
        <source>Upload aborted due to lost internet connection</source>
        <translation>Caricamento interrotto per perdita della connessione a Internet</translation>
    </message>
    <message>
        <source>the item is not found: %1</source>
        <translation>elemento non trovato: %1</translation>
    </message>
    <message>
        <source>The asset doesn&apos;t exist: %1 file: %2</source>
        <translation>La risorsa non esiste: %1, file: %2</translation>
    </message>
    <message>
        <source>Cannot update the asset: %1</source>
        <translation>Impossibile aggiornare la risorsa: %1</translation>
    </message>
    <message>
        <source> (from: %1 to: %2)</source>
        <translation> (da: %1 a: %2)</translation>
    </message>
    <message>
        <source>Cannot end to upload the asset: %1</source>
        <translation>Impossibile completare il caricamento della risorsa: %1</translation>
    </message>
    <message>
        <source>The store keeps asking for the asset again: %1</source>
        <translation>L&apos;archivio continua a richiedere la risorsa: %1</translation>
    </message>
    <message>
        <source>Cannot remove the asset: %1</source>
        <translation>Impossibile rimuovere la risorsa: %1</translation>
    </message>
    <message>
        <source>upload aborted, sent: %1 &lt; %2</source>
        <translation>caricamento interrotto, inviati: %1 &lt; %2</translation>
    </message>
    <message>
        <source>Cannot finish to update the file</source>
        <translation>Impossibile completare l&apos;aggiornamento del file</translation>
    </message>
</context>
<context>
    <name>XCommandStack</name>
    <message>
        <source>Can&apos;t Undo</source>
        <extracomment>Edit menu entry, disabled: nothing to undo</extracomment>
        <translation>Impossibile annullare</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu entry with the change&apos;s name: take back the last change</extracomment>
        <translation>Annulla %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Edit menu entry: take back the last change (a verb, capitalised like the other entries)</extracomment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Can&apos;t Redo</source>
        <extracomment>Edit menu entry, disabled: nothing to redo</extracomment>
        <translation>Impossibile ripetere</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu entry with the change&apos;s name: make the change taken back again</extracomment>
        <translation>Ripeti %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>Edit menu entry: make the change taken back again (a verb, capitalised like the other entries)</extracomment>
        <translation>Ripeti</translation>
    </message>
</context>
</TS>
