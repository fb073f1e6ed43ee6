<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>XArchiveDownload</name>
    <message>
        <source>No asset from data source</source>
        <translation>データソースにアセットがありません</translation>
    </message>
</context>
<context>
    <name>XArchiveUpload</name>
    <message>
        <source>Upload aborted</source>
        <translation>アップロードを中止しました</translation>
    </message>
    <message>
        <source>No asset from data source</source>
        <translation>データソースにアセットがありません</translation>
    </message>
    <message>
        <source>Can&apos;t get the assets</source>
        <translation>アセットを取得できません</translation>
    </message>
    <message>
        <source>Upload aborted due to lost internet connection</source>
        <translation>インターネット接続が切れたため、アップロードを中止しました</translation>
    </message>
    <message>
        <source>the item is not found: %1</source>
        <translation>項目が見つかりません：%1</translation>
    </message>
    <message>
        <source>The asset doesn&apos;t exist: %1 file: %2</source>
        <translation>アセットが存在しません：%1 ファイル：%2</translation>
    </message>
    <message>
        <source>Cannot update the asset: %1</source>
        <translation>アセットを更新できません：%1</translation>
    </message>
    <message>
        <source> (from: %1 to: %2)</source>
        <translation>（送信元：%1 送信先：%2）</translation>
    </message>
    <message>
        <source>Cannot end to upload the asset: %1</source>
        <translation>アセットのアップロードを完了できません：%1</translation>
    </message>
    <message>
        <source>The store keeps asking for the asset again: %1</source>
        <translation>ストアがアセットを繰り返し要求しています：%1</translation>
    </message>
    <message>
        <source>Cannot remove the asset: %1</source>
        <translation>アセットを削除できません：%1</translation>
    </message>
    <message>
        <source>upload aborted, sent: %1 &lt; %2</source>
        <translation>アップロードを中止しました。送信済み：%1 &lt; %2</translation>
    </message>
    <message>
        <source>Cannot finish to update the file</source>
        <translation>ファイルの更新を完了できません</translation>
    </message>
</context>
<context>
    <name>XCommandStack</name>
    <message>
        <source>Can&apos;t Undo</source>
        <extracomment>Edit menu entry, disabled: nothing to undo</extracomment>
        <translation>元に戻せません</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu entry with the change&apos;s name: take back the last change</extracomment>
        <translation>%1 を元に戻す</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Edit menu entry: take back the last change (a verb, capitalised like the other entries)</extracomment>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Can&apos;t Redo</source>
        <extracomment>Edit menu entry, disabled: nothing to redo</extracomment>
        <translation>やり直せません</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu entry with the change&apos;s name: make the change taken back again</extracomment>
        <translation>%1 をやり直す</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>Edit menu entry: make the change taken back again (a verb, capitalised like the other entries)</extracomment>
        <translation>やり直し</translation>
    </message>
</context>
</TS>
