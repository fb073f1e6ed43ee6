<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>XArchiveDownload</name>
    <message>
        <source>No asset from data source</source>
        <translation>데이터 소스에 자산이 없습니다</translation>
    </message>
</context>
<context>
    <name>XArchiveUpload</name>
    <message>
        <source>Upload aborted</source>
        <translation>업로드가 중단되었습니다</translation>
    </message>
    <message>
        <source>No asset from data source</source>
        <translation>데이터 소스에 자산이 없습니다</translation>
    </message>
    <message>
        <source>Can&apos;t get the assets</source>
        <translation>자산을 가져올 수 없습니다</translation>
    </message>
    <message>
        <source>Upload aborted due to lost internet connection</source>
        <translation>인터넷 연결이 끊겨 업로드가 중단되었습니다</translation>
    </message>
    <message>
        <source>the item is not found: %1</source>
        <translation>항목을 찾을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The asset doesn&apos;t exist: %1 file: %2</source>
        <translation>자산이 없습니다: %1 파일: %2</translation>
    </message>
    <message>
        <source>Cannot update the asset: %1</source>
        <translation>자산을 업데이트할 수 없습니다: %1</translation>
    </message>
    <message>
        <source> (from: %1 to: %2)</source>
        <translation> (보낸 곳: %1 받는 곳: %2)</translation>
    </message>
    <message>
        <source>Cannot end to upload the asset: %1</source>
        <translation>자산 업로드를 마칠 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The store keeps asking for the asset again: %1</source>
        <translation>저장소가 자산을 계속 다시 요청합니다: %1</translation>
    </message>
    <message>
        <source>Cannot remove the asset: %1</source>
        <translation>자산을 삭제할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>upload aborted, sent: %1 &lt; %2</source>
        <translation>업로드 중단, 보낸 양: %1 &lt; %2</translation>
    </message>
    <message>
        <source>Cannot finish to update the file</source>
        <translation>파일 업데이트를 마칠 수 없습니다</translation>
    </message>
</context>
<context>
    <name>XCommandStack</name>
    <message>
        <source>Can&apos;t Undo</source>
        <extracomment>Edit menu entry, disabled: nothing to undo</extracomment>
        <translation>실행 취소할 수 없음</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu entry with the change&apos;s name: take back the last change</extracomment>
        <translation>%1 실행 취소</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Edit menu entry: take back the last change (a verb, capitalised like the other entries)</extracomment>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Can&apos;t Redo</source>
        <extracomment>Edit menu entry, disabled: nothing to redo</extracomment>
        <translation>재실행할 수 없음</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu entry with the change&apos;s name: make the change taken back again</extracomment>
        <translation>%1 다시 실행</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>Edit menu entry: make the change taken back again (a verb, capitalised like the other entries)</extracomment>
        <translation>다시 실행</translation>
    </message>
</context>
</TS>
