<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>XArchiveDownload</name>
    <message>
        <source>No asset from data source</source>
        <translation>Нет ресурса из источника данных</translation>
    </message>
</context>
<context>
    <name>XArchiveUpload</name>
    <message>
        <source>Upload aborted</source>
        <translation>Загрузка прервана</translation>
    </message>
    <message>
        <source>No asset from data source</source>
        <translation>Нет ресурса из источника данных</translation>
    </message>
    <message>
        <source>Can&apos;t get the assets</source>
        <translation>Не удаётся получить ресурсы</translation>
    </message>
    <message>
        <source>Upload aborted due to lost internet connection</source>
        <translation>Загрузка прервана: потеряно подключение к интернету</translation>
    </message>
    <message>
        <source>the item is not found: %1</source>
        <translation>элемент не найден: %1</translation>
    </message>
    <message>
        <source>The asset doesn&apos;t exist: %1 file: %2</source>
        <translation>Ресурс не существует: %1, файл: %2</translation>
    </message>
    <message>
        <source>Cannot update the asset: %1</source>
        <translation>Не удаётся обновить ресурс: %1</translation>
    </message>
    <message>
        <source> (from: %1 to: %2)</source>
        <translation> (откуда: %1, куда: %2)</translation>
    </message>
    <message>
        <source>Cannot end to upload the asset: %1</source>
        <translation>Не удаётся завершить загрузку ресурса: %1</translation>
    </message>
    <message>
        <source>The store keeps asking for the asset again: %1</source>
        <translation>Хранилище снова и снова запрашивает ресурс: %1</translation>
    </message>
    <message>
        <source>Cannot remove the asset: %1</source>
        <translation>Не удаётся удалить ресурс: %1</translation>
    </message>
    <message>
        <source>upload aborted, sent: %1 &lt; %2</source>
        <translation>загрузка прервана, отправлено: %1 &lt; %2</translation>
    </message>
    <message>
        <source>Cannot finish to update the file</source>
        <translation>Не удаётся завершить обновление файла</translation>
    </message>
</context>
<context>
    <name>XCommandStack</name>
    <message>
        <source>Can&apos;t Undo</source>
        <extracomment>Edit menu entry, disabled: nothing to undo</extracomment>
        <translation>Отмена невозможна</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu entry with the change&apos;s name: take back the last change</extracomment>
        <translation>Отменить %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Edit menu entry: take back the last change (a verb, capitalised like the other entries)</extracomment>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Can&apos;t Redo</source>
        <extracomment>Edit menu entry, disabled: nothing to redo</extracomment>
        <translation>Повтор невозможен</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu entry with the change&apos;s name: make the change taken back again</extracomment>
        <translation>Повторить %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>Edit menu entry: make the change taken back again (a verb, capitalised like the other entries)</extracomment>
        <translation>Повторить</translation>
    </message>
</context>
</TS>
