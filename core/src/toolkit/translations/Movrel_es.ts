<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>XArchiveDownload</name>
    <message>
        <source>No asset from data source</source>
        <translation>Ningún recurso del origen de datos</translation>
    </message>
</context>
<context>
    <name>XArchiveUpload</name>
    <message>
        <source>Upload aborted</source>
        <translation>Carga cancelada</translation>
    </message>
    <message>
        <source>No asset from data source</source>
        <translation>Ningún recurso del origen de datos</translation>
    </message>
    <message>
        <source>Can&apos;t get the assets</source>
        <translation>No se pueden obtener los recursos</translation>
    </message>
    <message>
        <source>Upload aborted due to lost internet connection</source>
        <translation>Carga cancelada por pérdida de la conexión a Internet</translation>
    </message>
    <message>
        <source>the item is not found: %1</source>
        <translation>no se encuentra el elemento: %1</translation>
    </message>
    <message>
        <source>The asset doesn&apos;t exist: %1 file: %2</source>
        <translation>El recurso no existe: %1, archivo: %2</translation>
    </message>
    <message>
        <source>Cannot update the asset: %1</source>
        <translation>No se puede actualizar el recurso: %1</translation>
    </message>
    <message>
        <source> (from: %1 to: %2)</source>
        <translation> (de: %1 a: %2)</translation>
    </message>
    <message>
        <source>Cannot end to upload the asset: %1</source>
        <translation>No se puede terminar de cargar el recurso: %1</translation>
    </message>
    <message>
        <source>The store keeps asking for the asset again: %1</source>
        <translation>El almacén sigue pidiendo el recurso otra vez: %1</translation>
    </message>
    <message>
        <source>Cannot remove the asset: %1</source>
        <translation>No se puede eliminar el recurso: %1</translation>
    </message>
    <message>
        <source>upload aborted, sent: %1 &lt; %2</source>
        <translation>carga cancelada, enviado: %1 &lt; %2</translation>
    </message>
    <message>
        <source>Cannot finish to update the file</source>
        <translation>No se puede terminar de actualizar el archivo</translation>
    </message>
</context>
<context>
    <name>XCommandStack</name>
    <message>
        <source>Can&apos;t Undo</source>
        <extracomment>Edit menu entry, disabled: nothing to undo</extracomment>
        <translation>No se puede deshacer</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu entry with the change&apos;s name: take back the last change</extracomment>
        <translation>Deshacer %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Edit menu entry: take back the last change (a verb, capitalised like the other entries)</extracomment>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Can&apos;t Redo</source>
        <extracomment>Edit menu entry, disabled: nothing to redo</extracomment>
        <translation>No se puede rehacer</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu entry with the change&apos;s name: make the change taken back again</extracomment>
        <translation>Rehacer %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>Edit menu entry: make the change taken back again (a verb, capitalised like the other entries)</extracomment>
        <translation>Rehacer</translation>
    </message>
</context>
</TS>
