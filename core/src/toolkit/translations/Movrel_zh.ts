<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>XArchiveDownload</name>
    <message>
        <source>No asset from data source</source>
        <translation>数据源中没有资源</translation>
    </message>
</context>
<context>
    <name>XArchiveUpload</name>
    <message>
        <source>Upload aborted</source>
        <translation>上传已中止</translation>
    </message>
    <message>
        <source>No asset from data source</source>
        <translation>数据源中没有资源</translation>
    </message>
    <message>
        <source>Can&apos;t get the assets</source>
        <translation>无法获取资源</translation>
    </message>
    <message>
        <source>Upload aborted due to lost internet connection</source>
        <translation>网络连接中断，上传已中止</translation>
    </message>
    <message>
        <source>the item is not found: %1</source>
        <translation>找不到项目：%1</translation>
    </message>
    <message>
        <source>The asset doesn&apos;t exist: %1 file: %2</source>
        <translation>资源不存在：%1 文件：%2</translation>
    </message>
    <message>
        <source>Cannot update the asset: %1</source>
        <translation>无法更新资源：%1</translation>
    </message>
    <message>
        <source> (from: %1 to: %2)</source>
        <translation>（从：%1 到：%2）</translation>
    </message>
    <message>
        <source>Cannot end to upload the asset: %1</source>
        <translation>无法完成资源上传：%1</translation>
    </message>
    <message>
        <source>The store keeps asking for the asset again: %1</source>
        <translation>存储端反复请求该资源：%1</translation>
    </message>
    <message>
        <source>Cannot remove the asset: %1</source>
        <translation>无法删除资源：%1</translation>
    </message>
    <message>
        <source>upload aborted, sent: %1 &lt; %2</source>
        <translation>上传已中止，已发送：%1 &lt; %2</translation>
    </message>
    <message>
        <source>Cannot finish to update the file</source>
        <translation>无法完成文件更新</translation>
    </message>
</context>
<context>
    <name>XCommandStack</name>
    <message>
        <source>Can&apos;t Undo</source>
        <extracomment>Edit menu entry, disabled: nothing to undo</extracomment>
        <translation>无法撤销</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu entry with the change&apos;s name: take back the last change</extracomment>
        <translation>撤销 %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Edit menu entry: take back the last change (a verb, capitalised like the other entries)</extracomment>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Can&apos;t Redo</source>
        <extracomment>Edit menu entry, disabled: nothing to redo</extracomment>
        <translation>无法重做</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu entry with the change&apos;s name: make the change taken back again</extracomment>
        <translation>重做 %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>Edit menu entry: make the change taken back again (a verb, capitalised like the other entries)</extracomment>
        <translation>重做</translation>
    </message>
</context>
</TS>
