<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>XArchiveDownload</name>
    <message>
        <source>No asset from data source</source>
        <translation>資料來源中沒有資源</translation>
    </message>
</context>
<context>
    <name>XArchiveUpload</name>
    <message>
        <source>Upload aborted</source>
        <translation>上傳已中止</translation>
    </message>
    <message>
        <source>No asset from data source</source>
        <translation>資料來源中沒有資源</translation>
    </message>
    <message>
        <source>Can&apos;t get the assets</source>
        <translation>無法取得資源</translation>
    </message>
    <message>
        <source>Upload aborted due to lost internet connection</source>
        <translation>網路連線中斷，上傳已中止</translation>
    </message>
    <message>
        <source>the item is not found: %1</source>
        <translation>找不到項目：%1</translation>
    </message>
    <message>
        <source>The asset doesn&apos;t exist: %1 file: %2</source>
        <translation>資源不存在：%1 檔案：%2</translation>
    </message>
    <message>
        <source>Cannot update the asset: %1</source>
        <translation>無法更新資源：%1</translation>
    </message>
    <message>
        <source> (from: %1 to: %2)</source>
        <translation>（從：%1 到：%2）</translation>
    </message>
    <message>
        <source>Cannot end to upload the asset: %1</source>
        <translation>無法完成資源上傳：%1</translation>
    </message>
    <message>
        <source>The store keeps asking for the asset again: %1</source>
        <translation>儲存端反覆要求該資源：%1</translation>
    </message>
    <message>
        <source>Cannot remove the asset: %1</source>
        <translation>無法刪除資源：%1</translation>
    </message>
    <message>
        <source>upload aborted, sent: %1 &lt; %2</source>
        <translation>上傳已中止，已傳送：%1 &lt; %2</translation>
    </message>
    <message>
        <source>Cannot finish to update the file</source>
        <translation>無法完成檔案更新</translation>
    </message>
</context>
<context>
    <name>XCommandStack</name>
    <message>
        <source>Can&apos;t Undo</source>
        <extracomment>Edit menu entry, disabled: nothing to undo</extracomment>
        <translation>無法復原</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu entry with the change&apos;s name: take back the last change</extracomment>
        <translation>復原 %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Edit menu entry: take back the last change (a verb, capitalised like the other entries)</extracomment>
        <translation>復原</translation>
    </message>
    <message>
        <source>Can&apos;t Redo</source>
        <extracomment>Edit menu entry, disabled: nothing to redo</extracomment>
        <translation>無法取消復原</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu entry with the change&apos;s name: make the change taken back again</extracomment>
        <translation>取消復原 %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>Edit menu entry: make the change taken back again (a verb, capitalised like the other entries)</extracomment>
        <translation>取消復原</translation>
    </message>
</context>
</TS>
